// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/globalevariablen.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class Einstellungsspeicher;
class Fensterverwaltung;
class Listenfeld;
class Meldungen;
class Zwischenablage;
struct Dienste;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// The main window: the input box for the address, the link-text box, the status
// box and the button row; its pop-up menu; the clipboard output.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1(GlobaleVariablen& variablen, Dienste& dienste, QWidget* parent = nullptr);
    ~Form1() override;

    // --- Operations used by the sequences and the other windows ---

    // The normalised address, or the empty text when link is no usable address.
    QString normieren(const QString& link) const;
    // Reloads the link standards, rebuilds their menu items, picks the active one
    // and regenerates the output.
    void standardsAusRegistry();
    // Makes standard i (1..n) active, as a click on its menu item does.
    void standardWaehlen(qint32 i);
    // Shows or hides the link standards submenu.
    void linkstandardsMenueZeigen(bool sichtbar);
    // Appends the alt-text defaults alttext1..alttext5 to the alt-text list.
    void standardAltTextLesen();
    // Empties the alt-text list (the box keeps its text).
    void altTextListeLeeren();
    // Takes the address on the clipboard into the input box.
    void ausZwischenablage();
    // The change handling of the input box: trims, generates, publishes.
    void eingabeAenderung();

    // The history list of the input box, newest first.
    QStringList history() const;
    void historyAnhaengen(const QString& eintrag);

    void eingabeTextSetzen(const QString& text);
    QString altTextText() const;
    void altTextSetzen(const QString& text);
    void readyindSetzen(const QString& text);

    void eingabeFokussieren();
    // The window active and the input box focused, so that typing goes there
    // at once: after every box and dialog, after the tray icon's menu, and
    // when the window is brought back. Asked for by the program itself, as
    // the window manager may give the focus to nobody.
    void aktivieren();

    QMenu* menu() const { return menu_; }
    QAction* watchClipboardAktion() const { return watchClipboardmnu_; }

    // --- Window modes ---

    // The small layout (Command3) and the large one (Command4); each applies the
    // caption rule of captionmodus, leaves the window topmost and stores hoehe.
    void verkleinern();
    void vergroessern();
    bool istKlein() const;
    // Caption and frame shown (true) or hidden.
    void captionSetzen(bool anzeigen);
    // The always-on-top rule: topmost while onTop and vordergrundErlaubt hold;
    // not topmost while a dialog is open.
    void vordergrund();
    // Places the outer top-left corner at the stored position; a window that
    // would not lie wholly on a screen there is brought onto one (see
    // bildschirmPruefen), once now and once more when the window manager has
    // drawn its frame.
    void startPlatzieren(int x, int y);
    // The outer top-left corner on the screen, in pixels.
    QPoint position() const;
    // The outer top-left corner as of the window's last move, kept in memory:
    // read without asking the window system.
    QPoint letztePosition() const { return letztePosition_; }

    // The help box (Command6, "&Hilfe") and the About box ("&Info").
    void hilfeZeigen();
    void infoZeigen();

    // --- System integration ---
    // The taskbar button.
    void taskleisteSetzen(bool anzeigen);
    // The window stops being topmost (a size change leaves it so).
    void nichtMehrObenHalten();
    // Left click on the tray icon: the window in front of all others, out of
    // the minimised state too.
    void wiederherstellen();
    // The pop-up menu at a point of the screen (a right click on the tray
    // icon), the window active beneath it.
    void menueZeigenBei(QPoint wo);
    // Whether the notification-area icon is there to bring the window back.
    void trayiconGezeigt(bool sichtbar) { trayiconDa_ = sichtbar; }

    // Called once when the window is about to close in any way, before it does.
    void setSchliessenBehandlung(std::function<void()> behandlung);
    // Runs the close handling unless it ran already; returns whether it ran now.
    bool schliessenBehandlungAusfuehren();
    bool schliessenBehandlungGelaufen() const { return geschlossen_; }

signals:
    // Markup put on the clipboard as the program's own output.
    void codeVeroeffentlicht(const QString& code);
    // The menu item "Zwischenablage überwachen" was chosen.
    void ueberwachenGewaehlt();
    void optionenGewaehlt();
    void konfigurierenGewaehlt();
    void beendenGewaehlt();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void steuerelementeAnlegen();
    void geometrieAnwenden();
    void menueAnlegen();

    void altTextAenderung();
    void inZwischenablage(bool leeren);
    void historyErgaenzen();
    int historyPosition(const QString& text) const;
    void historyAuswahl();
    void historyWiederherstellen();
    // Sets the input box's text and runs its change handling, also when the
    // box shows that text already.
    void eingabeUebernehmen(const QString& text);
    bool ablegen(QEvent* event);
    void zwischenablageSchreiben(const QString& code);
    void bereitAnzeigen(bool bereit);
    void menueZeigen();
    bool mauszeigerEreignis(QEvent* event);
    void layoutAnwenden(bool klein);
    // A minimised window that nothing could bring back is restored at once.
    void minimierungPruefen();
    // A window that does not lie wholly on one screen, frame included, is
    // moved the least distance onto the screen it covers most (aufBildschirm):
    // at start-up, when screens change, and when it is brought back. Where it
    // lies wholly on a screen it stays exactly.
    void bildschirmPruefen();
    // Screens came, went or changed their size: checked once, when Qt has
    // settled them all.
    void bildschirmeGeaendert();
    // Names for screen readers, set once the window has been painted: the
    // first name set starts Qt's accessibility support, which start-up need
    // not wait for.
    void bildschirmleserNamenSetzen();

    GlobaleVariablen& v_;
    Einstellungsspeicher& speicher_;
    Meldungen& meldungen_;
    Fensterverwaltung& fensterverwaltung_;
    Zwischenablage& zwischenablage_;

    bool gemalt_ = false;
    bool trayiconDa_ = false;
    bool bildschirmPruefungGeplant_ = false;
    QLabel* mauszeigerlabel_ = nullptr;
    QPushButton* command2_ = nullptr;
    QToolButton* command3_ = nullptr;
    QToolButton* command4_ = nullptr;
    QPushButton* command8_ = nullptr;
    QLabel* label1_ = nullptr;
    Listenfeld* eingabe_ = nullptr;
    QLabel* label2_ = nullptr;
    Listenfeld* altText_ = nullptr;
    QLineEdit* readyind_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command6_ = nullptr;
    QToolButton* command5_ = nullptr;
    QTimer timer1_;

    QMenu* menu_ = nullptr;
    QMenu* linkstandardsMenue_ = nullptr;
    QAction* linkstandardsmnu_ = nullptr;
    QList<QAction*> konfigmnu_; // index 0 is "Konfigurieren...", then one per standard
    // The standards' items: one choice among them, marked by a dot alone.
    QActionGroup* standardGruppe_ = nullptr;
    QAction* watchClipboardmnu_ = nullptr;

    bool ziehen_ = false;
    QPoint greif_; // grab point relative to the outer top-left corner
    QPoint letztePosition_;

    QString aktuellerCode_;
    quint64 aenderungen_ = 0; // runs of the change handling so far
    QString gewaehlterEintrag_;
    std::function<void()> schliessenBehandlung_;
    bool geschlossen_ = false;
};
