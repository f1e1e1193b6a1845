// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtmeldungen.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

Meldungen::Antwort QtMeldungen::zeigen(QWidget* eltern, const QString& titel, const QString& text,
                                       Symbol symbol, Knoepfe knoepfe, Antwort standard) {
    // On the stack with eltern as parent; exec keeps it modal until it closes, and it is destroyed
    // on return.
    QMessageBox box(eltern);
    box.setWindowTitle(titel);
    // The texts break their lines with CR LF; Qt wants plain line feeds.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Plain text, so characters that look like markup show as typed.
    box.setTextFormat(Qt::PlainText);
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
    // An Ok-only box answers Ok however it is closed, since the result of exec is ignored.
    if (knoepfe == Knoepfe::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Antwort::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Enter presses this button; any standard other than Ja makes No the default.
    const auto vorgabe = standard == Antwort::Ja ? QMessageBox::Yes : QMessageBox::No;
    box.setDefaultButton(vorgabe);
    // Escape and closing the window count as No, so Ja comes only from the Yes button.
    box.setEscapeButton(QMessageBox::No);
    const int ergebnis = box.exec();
    if (ergebnis == QMessageBox::Yes)
        return Antwort::Ja;
    return Antwort::Nein;
}

QString QtMeldungen::eingabe(QWidget* eltern, const QString& aufforderung, const QString& titel,
                             const QString& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(eltern, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    // An empty string both for Cancel and for an accepted empty entry.
    return ok ? text : QString();
}

// Whether the desktop could open ziel is not passed on.
void QtMeldungen::oeffnen(const QString& ziel) {
    QDesktopServices::openUrl(QUrl(ziel));
}
