// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardseditor/standardcfg.h"

#include "core/textlist.h"
#include "platform/einstellungsspeicher.h"
#include "platform/meldungen.h"
#include "settings/globalevariablen.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"
#include "settings/vorlagen.h"
#include "system/programmsymbol.h"
#include "system/schriften.h"
#include "system/systemmetrics.h"
#include "widgets/steuerelemente.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

// The positions and sizes here are the values twipsRechteck takes, in dialog coordinates. Row i's
// boxes start at zeileOben + i * zeilenAbstand; for example, row 2 sits at 720 + 720 = 1440.
// unterDemRahmen is the top shared by the buttons and the placeholder list. clientBreite gives the
// dialog its fixed width in fuellen.
constexpr int clientBreite = 8175;
// The frame's corner on the dialog. Children of the frame are placed relative to it, so imRahmen
// subtracts these two values from every dialog position.
constexpr int rahmenLinks = 120;
constexpr int rahmenOben = 120;
constexpr int zeileOben = 720;
constexpr int zeilenAbstand = 360;
constexpr int unterDemRahmen = 2640;

} // namespace

// The controls must exist before fuellen runs, because it fills the boxes and sizes the dialog
// from the finished layout of the list and buttons.
Standardcfg::Standardcfg(const GlobaleVariablen& variablen, Einstellungsspeicher& speicher,
                         Meldungen& meldungen, QWidget* parent)
    : QDialog(parent), speicher_(speicher), meldungen_(meldungen) {
    setObjectName(QStringLiteral("standardcfg"));
    setWindowTitle(QStringLiteral("Tarvo Linkgenerator - Benutzerdefinierte Linkstandards"));
    setWindowIcon(programmSymbol());
    setFont(fensterSchrift());
    setModal(true);
    steuerelementeAnlegen();
    fuellen(variablen);
}

void Standardcfg::steuerelementeAnlegen() {
    auto* frame1 = new QGroupBox(QStringLiteral("Benutzerdefinierte Linkstandards"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipsRechteck(this, rahmenLinks, rahmenOben, 7935, 2415));
    // The rows are laid out on the dialog; inside the frame they move by its
    // corner.
    auto imRahmen = [this](QWidget* w, int links, int oben, int breite, int hoehe) {
        // Example: a label placed at dialog position 240, 360 lands at 120, 240 inside the frame.
        w->setGeometry(twipsRechteck(this, links - rahmenLinks, oben - rahmenOben, breite, hoehe));
    };
    auto spalte = [&](const char* name, const QString& text, int links, int breite) {
        auto* l = new QLabel(text, frame1);
        l->setObjectName(QLatin1String(name));
        imRahmen(l, links, 360, breite, 285);
    };
    spalte("Label2", QStringLiteral("Linkstandard-Name"), 240, 1935);
    spalte("Label3", QStringLiteral("Syntax für normale Links"), 2280, 2775);
    spalte("Label5", QStringLiteral("Syntax für Bilder"), 5160, 2775);

    // zeilen is beschreibbareStandards, which is 6 - 1 = 5 rows. Each box is named with its row
    // number, from "nametxt0" to "bildtxt4".
    for (int i = 0; i < zeilen; ++i) {
        auto feld = [&](const char* name, int links, int breite) {
            auto* t = new QLineEdit(frame1);
            t->setObjectName(QLatin1String(name) + QString::number(i));
            imRahmen(t, links, zeileOben + i * zeilenAbstand, breite, 285);
            return t;
        };
        nametxt_[i] = feld("nametxt", 240, 1935);
        linktxt_[i] = feld("linktxt", 2280, 2775);
        bildtxt_[i] = feld("bildtxt", 5160, 2775);
        nametxt_[i]->setAccessibleName(QStringLiteral("Linkstandard-Name %1").arg(i + 1));
        linktxt_[i]->setAccessibleName(QStringLiteral("Syntax für normale Links %1").arg(i + 1));
        bildtxt_[i]->setAccessibleName(QStringLiteral("Syntax für Bilder %1").arg(i + 1));
        // Row i is captured by value, so each name box shows or hides only its own row's syntax
        // boxes.
        connect(nametxt_[i], &QLineEdit::textChanged, this, [this, i] { nameAenderung(i); });
        // The box's own menu, with the ready-made standards added.
        nametxt_[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        // wo arrives in the name box's coordinates; namensMenueZeigen maps it to the screen.
        connect(nametxt_[i], &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint& wo) { namensMenueZeigen(i, wo); });
    }

    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setWordWrap(true);

    label1_ = new Klicklabel(QStringLiteral("?"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setToolTip(QStringLiteral("Hilfe"));
    label1_->setAccessibleName(QStringLiteral("Hilfe zu benutzerdefinierten Linkstandards"));
    // Over the frame's top line, so it needs a background of its own.
    label1_->setAutoFillBackground(true);
    label1_->setGeometry(twipsRechteck(this, 7800, 30, 195, 240));
    connect(label1_, &Klicklabel::geklickt, this, &Standardcfg::hilfeZeigen);

    auto knopf = [this](const char* name, const QString& text, int links) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setGeometry(twipsRechteck(this, links, unterDemRahmen, 1215, 375));
        return k;
    };
    command2_ = knopf("Command2", QStringLiteral("&OK"), 4440);
    command3_ = knopf("Command3", QStringLiteral("&Abbrechen"), 5640);
    command4_ = knopf("Command4", QStringLiteral("Ü&bernehmen"), 6840);
    // Enter in a box confirms, Escape cancels, as in any dialog.
    command2_->setDefault(true);
    // OK closes the dialog only when storing succeeded; after a duplicate name it stays open with
    // the user's input intact. Übernehmen stores without closing, and its result is dropped.
    connect(command2_, &QPushButton::clicked, this, [this] {
        if (uebernehmen())
            accept();
    });
    connect(command3_, &QPushButton::clicked, this, &QDialog::reject);
    connect(command4_, &QPushButton::clicked, this, &Standardcfg::uebernehmen);
    // The help last, after the buttons, as the "?" of the options dialog.
    setTabOrder(command4_, label1_);
    // This must run after the row loop, because it reads the boxes of row 0.
    ersteZeileFaerben();
}

void Standardcfg::ersteZeileFaerben() {
    // Row 0 holds the first standard, by default the built-in HTML one; its
    // grey boxes set it apart. The grey comes from the palette, so that the
    // text reads on it on a dark one too.
    const QColor grau = palette().color(QPalette::Inactive, QPalette::Window);
    for (QLineEdit* t : {nametxt_[0], linktxt_[0], bildtxt_[0]}) {
        QPalette farben = t->palette();
        farben.setColor(QPalette::Base, grau);
        t->setPalette(farben);
    }
}

void Standardcfg::changeEvent(QEvent* event) {
    // The base handling runs first, so the dialog's palette already holds the new colours when
    // ersteZeileFaerben reads the grey.
    QDialog::changeEvent(event);
    // The boxes' own palette holds the old grey: follow the new one.
    if (event->type() == QEvent::PaletteChange)
        ersteZeileFaerben();
}

void Standardcfg::fuellen(const GlobaleVariablen& variablen) {
    label4_->setText(zeilenText({
        QStringLiteral("Folgende Variablen sind verfügbar:"),
        QStringLiteral("%URL fügt den normierten URL ein"),
        QStringLiteral("%ALT fügt den angegebenen Alt-Text ein"),
        QStringLiteral("%ORIGURL fügt den nicht normierten URL ein"),
        QStringLiteral("%ALTURL fügt den Alt-Text ein, falls dieser leer ist den normierten URL"),
        QStringLiteral("%ALTORIGURL fügt den Alt-Text ein, falls dieser leer ist den nicht "
                       "normierten URL"),
        QStringLiteral("Die Zeichenkette \"§,\" wird zu einem Semikolon umgewandelt"),
        QStringLiteral("Eine Zeile kann gelöscht werden, indem man den Linkstandard-Namen "
                       "komplett löscht"),
    }));
    // textChanged does not fire for a box that stays empty, so every row is put in its hidden
    // state directly here. The setText calls below then fire nameAenderung and show the syntax
    // boxes of each row that gets a name.
    for (int i = 0; i < zeilen; ++i) {
        linktxt_[i]->hide();
        bildtxt_[i]->hide();
        nameAenderung(i);
    }
    // The loaded lists are read at indexes 1 to n. With 4 loaded, rows 0 to 3 are filled, row 4
    // stays empty and alleGeladenenZeigbar_ is true. With 6 loaded, rows 0 to 4 take standards 1
    // to 5, the sixth gets no row, and the flag is false.
    const int geladen = variablen.standardNamen.n();
    alleGeladenenZeigbar_ = geladen <= zeilen;
    for (int k = 1; k <= std::min(geladen, zeilen); ++k) {
        nametxt_[k - 1]->setText(variablen.standardNamen[k]);
        linktxt_[k - 1]->setText(variablen.standardLinkSyntaxen[k]);
        bildtxt_[k - 1]->setText(variablen.standardBildSyntaxen[k]);
    }

    nametxt_[0]->setFocus();

    // The placeholder list left of the buttons, as high as its lines need.
    const QRect label4 = twipsRechteck(this, 120, unterDemRahmen, 4200, 0);
    label4_->setGeometry(label4.x(), label4.y(), label4.width(),
                         label4_->heightForWidth(label4.width()));
    // rand's width becomes the dialog's width and its height the margin below the lower of the
    // list and the buttons. The + 1 is there because QRect::bottom() is the last pixel row, not
    // the one after it.
    const QRect rand = twipsRechteck(this, 0, 0, clientBreite, 120);
    setFixedSize(rand.width(),
                 std::max(label4_->geometry().bottom(), command2_->geometry().bottom()) + 1 +
                     rand.height());
}

void Standardcfg::namensMenueZeigen(int i, const QPoint& wo) {
    // The standard menu belongs to the caller. Because popup returns at once, WA_DeleteOnClose
    // lets the menu free itself when it closes.
    QMenu* menue = nametxt_[i]->createStandardContextMenu();
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addSeparator();
    QMenu* vorlagenMenue = menue->addMenu(QStringLiteral("Vorlage einsetzen"));
    vorlagenMenue->setObjectName(QStringLiteral("vorlagenMenue"));
    // vorlage is copied into each lambda, so an action still holds its standard after the
    // temporary list from vorlagen() is gone.
    for (const LinkStandard& vorlage : vorlagen()) {
        connect(vorlagenMenue->addAction(vorlage.name), &QAction::triggered, this,
                [this, i, vorlage] { vorlageEinsetzen(i, vorlage); });
    }
    menue->popup(nametxt_[i]->mapToGlobal(wo));
}

// Whatever the row held is overwritten. A name that another row already uses is only caught when
// the user stores.
void Standardcfg::vorlageEinsetzen(int i, const LinkStandard& vorlage) {
    // The name first: it shows the row's syntax boxes.
    nametxt_[i]->setText(vorlage.name);
    linktxt_[i]->setText(vorlage.linkSyntax);
    bildtxt_[i]->setText(vorlage.bildSyntax);
}

void Standardcfg::nameAenderung(int i) {
    // A name that ohneRandLeerzeichen turns empty hides the syntax boxes. They are also disabled,
    // which takes them out of the tab chain.
    const bool sichtbar = !ohneRandLeerzeichen(nametxt_[i]->text()).isEmpty();
    linktxt_[i]->setVisible(sichtbar);
    linktxt_[i]->setEnabled(sichtbar);
    bildtxt_[i]->setVisible(sichtbar);
    bildtxt_[i]->setEnabled(sichtbar);
}

bool Standardcfg::uebernehmen() {
    // The comparison is exact text, so case matters: "BBCode" and "bbcode" count as different
    // names. Empty names are skipped, so any number of rows may be empty. Example: rows 1 and 3
    // both named "BBCode" report "BBCode" and return before anything is written.
    for (int i = 0; i < zeilen; ++i) {
        const QString name = nametxt_[i]->text();
        if (name.isEmpty())
            continue;
        for (int j = i + 1; j < zeilen; ++j) {
            if (nametxt_[j]->text() == name) {
                meldungen_.hinweis(this, QStringLiteral("Doppelter Eintrag"),
                                   QStringLiteral("Der Eintragsname ") + u'"' + name + u'"' +
                                       QStringLiteral(" ist doppelt."),
                                   Meldungen::Symbol::Ausruf);
                return false;
            }
        }
    }

    // All rows in one replacement of the file: never some standards new and
    // others old.
    Schreibstapel stapel(speicher_);
    // Row i goes to slot namestandards i. An empty name writes the empty text, which clears the
    // slot even when the row's hidden syntax boxes still hold text.
    for (int i = 0; i < zeilen; ++i) {
        const QString name = nametxt_[i]->text();
        schreiben(speicher_, Schluessel::namestandards,
                  name.isEmpty()
                      ? QString()
                      : datensatzAusStandard({name, linktxt_[i]->text(), bildtxt_[i]->text()}),
                  i);
    }
    // A standard from the sixth slot was shown in a free row and is now stored
    // there; left in its slot too, it would come back twice.
    if (alleGeladenenZeigbar_)
        schreiben(speicher_, Schluessel::namestandards, QString(), zeilen);
    // True is returned after the rows are written; the result of each schreiben call is not
    // checked.
    return true;
}

// This is reached through the "?" label. It is public, so it can also be called from outside the
// dialog.
void Standardcfg::hilfeZeigen() {
    meldungen_.hinweis(
        this, QStringLiteral("Hilfe zu benutzerdefinierten Linkstandards"),
        zeilenText({
            QStringLiteral("Hier können benutzerdefinierte Linkstandards angelegt bzw. angepasst "
                           "werden. Jeder Eintrag muß einen eindeutigen Linkstandard-Namen "
                           "erhalten. Für normale Links wird die erste Syntax verwendet, wenn ein "
                           "Bild erkannt wurde wird die zweite Syntax verwendet."),
            QStringLiteral("Einen Eintrag kann man löschen, indem man den Linkstandard-Namen "
                           "komplett löscht."),
            QStringLiteral("Einige Variablen sind verfügbar (siehe Hauptfenster)."),
            QStringLiteral("Semikolons werden aus technischen Gründen zu \"§,\" umgewandelt, die "
                           "Zeichenkette \"§,\" kann also nicht verwendet werden."),
            QStringLiteral("Fertige Vorlagen für gängige Formate (z.B. Markdown oder MediaWiki) "
                           "lassen sich per Rechtsklick (oder Menütaste) auf einen "
                           "Linkstandard-Namen unter \"Vorlage einsetzen\" übernehmen."),
        }),
        Meldungen::Symbol::Information);
}
