// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtmeldungen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace {

// The widest a message box makes itself on its screen; wider text it wraps
// anywhere, even inside a word.
int hoechstBreite(const QWidget& box) {
    const QScreen* bildschirm = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int breite = bildschirm ? bildschirm->availableGeometry().width() : 800;
    return breite <= 1024 ? breite : std::min(breite - 480, 1000);
}

// A message's lines are designed: each stays whole as long as the widest of
// them fits the screen (the help box's thirteen lines, the About box). QMessageBox
// would break every line wider than half the screen at its own width; text
// that may not wrap keeps its lines and widens the box instead. Lines too wide
// for any box (paragraphs of a hint) are wrapped as before.
void zeilenHalten(QMessageBox& box, const QString& text) {
    // Unwrapped, the layout asks for the widest line beside the icon.
    box.layout()->activate();
    const int ungebrochen = box.layout()->totalMinimumSize().width();
    // A little room for the rich text's own measure.
    constexpr int spielraum = 16;
    if (ungebrochen + spielraum > hoechstBreite(box))
        return;
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<p style=\"white-space:pre\">") +
                text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("</p>"));
}

// A closed box hands the keyboard back to the window it was shown over, or to
// the dialog still open beneath it. The window manager need not do so:
// openbox, for one, gives the focus to no window that keeps out of the
// taskbar, and typing would go nowhere until a click.
void zurueckgeben(QWidget* eltern) {
    QWidget* ziel = QApplication::activeModalWidget();
    if (!ziel)
        ziel = eltern;
    if (ziel && ziel->isVisible())
        ziel->activateWindow();
}

} // namespace

Meldungen::Antwort QtMeldungen::zeigen(QWidget* eltern, const QString& titel, const QString& text,
                                       Symbol symbol, Knoepfe knoepfe, Antwort standard) {
    QMessageBox box(eltern);
    box.setWindowTitle(titel);
    // The texts break their lines with CR LF; Qt wants plain line feeds.
    const QString zeilen = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setTextFormat(Qt::PlainText);
    box.setText(zeilen);
    switch (symbol) {
    case Symbol::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Symbol::Frage:
        box.setIcon(QMessageBox::Question);
        break;
    case Symbol::Ausruf:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    zeilenHalten(box, zeilen);
    if (knoepfe == Knoepfe::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        zurueckgeben(eltern);
        return Antwort::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    const auto vorgabe = standard == Antwort::Ja ? QMessageBox::Yes : QMessageBox::No;
    box.setDefaultButton(vorgabe);
    box.setEscapeButton(QMessageBox::No);
    const int ergebnis = box.exec();
    zurueckgeben(eltern);
    if (ergebnis == QMessageBox::Yes)
        return Antwort::Ja;
    return Antwort::Nein;
}

QString QtMeldungen::eingabe(QWidget* eltern, const QString& aufforderung, const QString& titel,
                             const QString& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(eltern, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    zurueckgeben(eltern);
    return ok ? text : QString();
}

void QtMeldungen::oeffnen(const QString& ziel) {
    QDesktopServices::openUrl(QUrl(ziel));
}
