#include "settings/menuebefehle.h"

#include "mainwindow/form1.h"
#include "platform/dienste.h"
#include "settings/globalevariablen.h"
#include "standardseditor/standardcfg.h"


Menuebefehle::Menuebefehle(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste)
    : f_(fenster), v_(variablen), d_(dienste) {
    QObject::connect(&f_, &Form1::konfigurierenGewaehlt, &f_, [this] { editorBefehl(); });
}

void Menuebefehle::editorBefehl() {
    f_.taskleisteSetzen(true);
    // The hotkey stays: it converts the clipboard while the editor is open.
    f_.ueberwachungBeenden();
    v_.vordergrundErlaubt = false;
    f_.vordergrund();

    {
        // Made for this one showing, so it starts from the current standards.
        Standardcfg editor(v_, d_.speicher, d_.meldungen, &f_);
        editor.exec();
    }

    v_.vordergrundErlaubt = true;
    f_.standardsAusRegistry();
    f_.vordergrund();
    f_.anzeigeModusAnwenden();
    if (v_.allowWatchClipboard && v_.watchClipboard)
        f_.ueberwachungStarten();
}
