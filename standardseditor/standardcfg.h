// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/schluesseltabelle.h"

#include <QDialog>

#include <array>

class Einstellungsspeicher;
struct LinkStandard;
class Klicklabel;
class Meldungen;
class QLabel;
class QLineEdit;
class QPushButton;
struct GlobaleVariablen;

// The editor of the user's link standards: five rows of name, link syntax and
// image syntax, written back to the slots namestandards0 to namestandards4.
// It starts from the standards loaded in the shared variables; whoever opens
// it reloads them once it has closed.
class Standardcfg : public QDialog {
    Q_OBJECT

public:
    static constexpr int zeilen = beschreibbareStandards;

    Standardcfg(const GlobaleVariablen& variablen, Einstellungsspeicher& speicher,
                Meldungen& meldungen, QWidget* parent = nullptr);

    // Checks the names for duplicates and stores every row; false, with a
    // message and nothing stored, when a name is used twice.
    bool uebernehmen();

    QLineEdit* nametxt(int i) const { return nametxt_[i]; }
    QLineEdit* linktxt(int i) const { return linktxt_[i]; }
    QLineEdit* bildtxt(int i) const { return bildtxt_[i]; }

    void hilfeZeigen();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The rows, the help label and the buttons at their designed places.
    void steuerelementeAnlegen();
    // The placeholder list and the loaded standards, and the dialog's size.
    void fuellen(const GlobaleVariablen& variablen);
    void nameAenderung(int i);
    void ersteZeileFaerben();
    // The name box's context menu at wo (in its coordinates): its own entries
    // and "Vorlage einsetzen" with the ready-made standards.
    void namensMenueZeigen(int i, const QPoint& wo);
    // Fills row i with a ready-made standard; nothing is stored before the
    // user confirms.
    void vorlageEinsetzen(int i, const LinkStandard& vorlage);

    Einstellungsspeicher& speicher_;
    Meldungen& meldungen_;
    // Whether every loaded standard has a row, so that the one from the sixth
    // slot, if any, is now kept in a row.
    bool alleGeladenenZeigbar_ = true;

    std::array<QLineEdit*, zeilen> nametxt_{};
    std::array<QLineEdit*, zeilen> linktxt_{};
    std::array<QLineEdit*, zeilen> bildtxt_{};
    QLabel* label4_ = nullptr;
    Klicklabel* label1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
};
