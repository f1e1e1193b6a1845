// SPDX-License-Identifier: GPL-3.0-or-later
// The input flow of the main window: change handling of both boxes, publishing
// to the clipboard, copy-and-clear, the history, clipboard import and drops.
#include "mainwindow/form1.h"

#include "core/codeerzeugen.h"
#include "mainwindow/listenfeld.h"
#include "platform/zwischenablage.h"
#include "settings/schluesseltabelle.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {
constexpr int historyGroesse = anzahl(Schluessel::history);
const QString leerEintrag = QStringLiteral("[leer]");
} // namespace

QString Form1::normieren(const QString& link) const {
    return ::normieren(link, v_.erkennungsregeln());
}

void Form1::eingabeAenderung() {
    ++aenderungen_;
    QLineEdit* feld = eingabe_->lineEdit();
    const int caret = feld->cursorPosition();
    const QString text = feld->text();
    // Every kind of white space, not only spaces: a line copied from a
    // terminal, an editor or a table cell brings its line break or tab along.
    const QString getrimmt = ohneRandLeerraum(text);
    // Raises this handling once more for the trimmed text, right here.
    if (getrimmt != text)
        eingabe_->setEditText(getrimmt);
    feld->setCursorPosition(std::min(caret, static_cast<int>(feld->text().size())));

    aktuellerCode_ = codeErzeugen(feld->text(), altText_->currentText(), v_.erzeugungsregeln());
    if (!aktuellerCode_.isEmpty()) {
        inZwischenablage(false);
        bereitAnzeigen(true);
    } else {
        bereitAnzeigen(false);
    }
}

void Form1::altTextAenderung() {
    if (altText_->currentText() == leerEintrag)
        altText_->setEditText(QString());
    eingabeAenderung();
}

void Form1::bereitAnzeigen(bool bereit) {
    const QString text =
        bereit ? QStringLiteral("HTML-Code bereit") : QStringLiteral("Ungültiger URL");
    // Told once per change, not at every key: a screen reader would repeat it.
    if (readyind_->text() == text)
        return;
    readyindSetzen(text);
    QPalette farben = readyind_->palette();
    const QColor grund = bereit ? QColor(0, 128, 0) : QColor(128, 0, 0);
    farben.setColor(QPalette::Base, grund);
    farben.setColor(QPalette::Window, grund);
    farben.setColor(QPalette::Text, Qt::white);
    readyind_->setPalette(farben);
}

void Form1::readyindSetzen(const QString& text) {
    readyind_->setText(text);
    // Once the screen reader names are there, the new status renames the
    // box, which announces it.
    if (!readyind_->accessibleName().isEmpty())
        readyind_->setAccessibleName(text);
}

void Form1::zwischenablageSchreiben(const QString& code) {
    // Marked and remembered as the program's own, so that the clipboard
    // watcher never takes the program's output as new input.
    emit codeVeroeffentlicht(code);
    zwischenablage_.textSchreiben(code);
}

void Form1::inZwischenablage(bool leeren) {
    // Without markup the clipboard is left as it is: emptying it would destroy
    // whatever the user had copied, for nothing.
    const QString code = aktuellerCode_;
    if (!code.isEmpty())
        zwischenablageSchreiben(code);
    if (leeren) {
        historyErgaenzen();
        eingabe_->setEditText(QString());
        if (v_.altTextloeschen)
            altText_->setEditText(QString());
    }
    // Emptying the box cleared the markup; what the clipboard holds is still
    // current, so a second copy-and-clear publishes it again.
    if (!code.isEmpty())
        aktuellerCode_ = code;
    if (leeren)
        eingabe_->setFocus();
}

int Form1::historyPosition(const QString& text) const {
    for (int i = 0; i < eingabe_->count(); ++i) {
        if (eingabe_->itemText(i) == text)
            return i;
    }
    return -1;
}

void Form1::historyErgaenzen() {
    const QString text = eingabe_->currentText();
    if (text.isEmpty())
        return;
    eingabe_->listeAendern([&] {
        const int position = historyPosition(text);
        if (position != -1)
            eingabe_->removeItem(position);
        eingabe_->insertItem(0, text);
        while (eingabe_->count() > historyGroesse)
            eingabe_->removeItem(historyGroesse);
    });
}

void Form1::historyAuswahl() {
    gewaehlterEintrag_ = eingabe_->currentText();
    historyErgaenzen();
    timer1_.start(10);
}

void Form1::historyWiederherstellen() {
    timer1_.stop();
    eingabeUebernehmen(gewaehlterEintrag_);
    eingabe_->lineEdit()->end(false);
}

void Form1::eingabeUebernehmen(const QString& text) {
    // Setting the text the box already shows raises no change, but whoever
    // takes an address in wants its markup on the clipboard now: the user may
    // have copied something else since it was last published.
    const quint64 vorher = aenderungen_;
    eingabe_->setEditText(text);
    if (aenderungen_ == vorher)
        eingabeAenderung();
}

QStringList Form1::history() const {
    QStringList eintraege;
    for (int i = 0; i < eingabe_->count(); ++i)
        eintraege.append(eingabe_->itemText(i));
    return eintraege;
}

void Form1::historyAnhaengen(const QString& eintrag) {
    eingabe_->listeAendern([&] { eingabe_->addItem(eintrag); });
}

void Form1::standardAltTextLesen() {
    altText_->listeAendern([&] {
        for (const int n : nummern(Schluessel::alttextVorgabe)) {
            const QString wert = lesen(speicher_, Schluessel::alttextVorgabe, n);
            if (!wert.isEmpty())
                altText_->addItem(wert);
        }
    });
}

void Form1::altTextListeLeeren() {
    altText_->listeAendern([&] { altText_->clear(); });
}

void Form1::eingabeTextSetzen(const QString& text) {
    eingabe_->setEditText(text);
}

QString Form1::altTextText() const {
    return altText_->currentText();
}

void Form1::altTextSetzen(const QString& text) {
    altText_->setEditText(text);
}

void Form1::eingabeFokussieren() {
    eingabe_->setFocus();
}

void Form1::aktivieren() {
    activateWindow();
    eingabe_->setFocus();
}

void Form1::ausZwischenablage() {
    const std::optional<Zwischenablage::Inhalt> inhalt = zwischenablage_.textLesen();
    eingabeUebernehmen(inhalt ? ohneRandLeerraum(inhalt->text) : QString());
    if (v_.altTextloeschen)
        altText_->setEditText(QString());
    if (!normieren(eingabe_->currentText()).isEmpty())
        historyErgaenzen();
    eingabe_->setFocus();
}

namespace {
// A drop is always a copy: the Move that a text box offers as its proposal
// would delete the address in the program it was dragged from. A source that
// allows nothing but a move is refused.
bool alsKopieAnnehmen(QDropEvent* ereignis) {
    if (!bietetText(ereignis->mimeData()) || !(ereignis->possibleActions() & Qt::CopyAction)) {
        ereignis->ignore();
        return false;
    }
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
    return true;
}
} // namespace

bool Form1::ablegen(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        alsKopieAnnehmen(static_cast<QDropEvent*>(event));
        return true;
    case QEvent::Drop: {
        auto* fallen = static_cast<QDropEvent*>(event);
        if (!alsKopieAnnehmen(fallen))
            return true;
        // Trimmed as typed text is: a drop from a terminal or a table brings
        // its line break or tab along.
        const QString text = ohneRandLeerraum(fallen->mimeData()->text());
        if (normieren(text).isEmpty()) {
            fallen->ignore();
            return true;
        }
        // Commit the current input first, then take the dropped address.
        inZwischenablage(true);
        eingabe_->setEditText(text);
        QLineEdit* feld = eingabe_->lineEdit();
        feld->setCursorPosition(std::min(text.size(), feld->text().size()));
        return true;
    }
    default:
        return false;
    }
}

bool Form1::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == mauszeigerlabel_)
        return mauszeigerEreignis(event) || QWidget::eventFilter(objekt, event);
    if ((objekt == eingabe_ || objekt == command2_) && ablegen(event))
        return true;

    if (event->type() == QEvent::KeyPress && (objekt == eingabe_ || objekt == altText_)) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // The key goes on to the box unchanged.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape)
            inZwischenablage(true);
    }
    return QWidget::eventFilter(objekt, event);
}
