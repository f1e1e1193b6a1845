// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/form1.h"

#include "mainwindow/bilder.h"
#include "mainwindow/fenstermodi.h"
#include "mainwindow/listenfeld.h"
#include "platform/dienste.h"
#include "platform/einstellungsspeicher.h"
#include "platform/fensterverwaltung.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"
#include "system/programmsymbol.h"
#include "system/schriften.h"
#include "system/systemmetrics.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace {

// Position and size of a control in twips, as designed.
struct Lage {
    int links, oben, breite, hoehe;
};

constexpr int clientBreiteTwips = 2295;

} // namespace

Form1::Form1(GlobaleVariablen& variablen, Dienste& dienste, QWidget* parent)
    : QWidget(parent), v_(variablen), speicher_(dienste.speicher), meldungen_(dienste.meldungen),
      fensterverwaltung_(dienste.fensterverwaltung), zwischenablage_(dienste.zwischenablage) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(fensterSchrift());
    setWindowIcon(programmSymbol());
    steuerelementeAnlegen();
    menueAnlegen();
    geometrieAnwenden();
}

Form1::~Form1() = default;

void Form1::bildschirmleserNamenSetzen() {
    // The first name set starts Qt's accessibility support.
    mauszeigerlabel_->setAccessibleName(QStringLiteral("Verschiebefläche"));
    // A box is named by its caption, without the colon; its editor and its
    // list take the focus in its place and say the same.
    for (auto [box, beschriftung] : {std::pair{eingabe_, label1_}, std::pair{altText_, label2_}}) {
        QString name = beschriftung->text();
        if (name.endsWith(u':'))
            name.chop(1);
        box->setAccessibleName(name);
        box->lineEdit()->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
    // The status is what the box shows; each change of it renames the box,
    // which a screen reader announces.
    readyind_->setAccessibleName(readyind_->text());
    readyind_->setAccessibleDescription(QStringLiteral("Status"));
    // A picture, a "?" or an "X" alone says nothing to a screen reader: these
    // buttons are named by what they do, as their tooltips say it.
    for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{
             command3_, command4_, command5_, command6_, command8_})
        k->setAccessibleName(k->toolTip());
    for (QPushButton* k : {command1_, command2_})
        k->setAccessibleDescription(k->toolTip());
}

void Form1::steuerelementeAnlegen() {
    // Beneath every other control: each free point of the window belongs to it.
    mauszeigerlabel_ = new QLabel(this);
    mauszeigerlabel_->setObjectName(QStringLiteral("mauszeigerlabel"));
    mauszeigerlabel_->setToolTip(
        QStringLiteral("Verschieben mit linker Maustaste oder Rechtsklick zum Beenden"));
    mauszeigerlabel_->setCursor(Qt::SizeAllCursor);

    auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setToolTip(tipp);
        k->setAutoDefault(false);
        return k;
    };
    auto bildKnopf = [this](const char* name, const QIcon& bild, const QSize& groesse,
                            const QString& tipp) {
        auto* k = new QToolButton(this);
        k->setObjectName(QLatin1String(name));
        k->setIcon(bild);
        k->setIconSize(groesse);
        k->setToolTip(tipp);
        return k;
    };
    // Captions are part of the free area: a drag on them moves the window.
    auto beschriftung = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };

    command2_ = knopf("Command2", QStringLiteral("&Aus Zwischenablage"),
                      QStringLiteral("Link aus Zwischenablage kopieren"));
    command3_ = bildKnopf("Command3", dreieckBild(Richtung::Oben), QSize(14, 8),
                          QStringLiteral("Fenster verkleinern"));
    command4_ = bildKnopf("Command4", dreieckBild(Richtung::Unten), QSize(14, 8),
                          QStringLiteral("Fenster vergrößern"));
    command8_ = knopf("Command8", QStringLiteral("X"), QStringLiteral("Beenden"));
    label1_ = beschriftung("Label1", QStringLiteral("Hier Link einfügen:"));
    eingabe_ = new Listenfeld(this);
    eingabe_->setObjectName(QStringLiteral("eingabe"));
    label2_ = beschriftung("Label2", QStringLiteral("Hier anzuzeigenden Text einfügen:"));
    altText_ = new Listenfeld(this);
    altText_->setObjectName(QStringLiteral("altText"));
    readyind_ = new QLineEdit(this);
    readyind_->setObjectName(QStringLiteral("readyind"));
    readyind_->setReadOnly(true);
    readyind_->setFocusPolicy(Qt::NoFocus);
    command1_ = knopf("Command1", QStringLiteral("&Kopieren && Löschen"),
                      QStringLiteral("Link in Zwischenablage kopieren und Feld löschen"));
    command6_ = knopf("Command6", QStringLiteral("&?"), QStringLiteral("Hilfe anzeigen"));
    command5_ = bildKnopf("Command5", dreieckBild(Richtung::Rechts), QSize(8, 14),
                          QStringLiteral("Menü anzeigen"));

    // A child like the controls, so that it is found by its name.
    timer1_.setParent(this);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setSingleShot(true);

    // The large layout: the shrink button shows the way to the small one.
    command4_->hide();
    bereitAnzeigen(false);

    // The captions are the boxes' labels, for screen readers too.
    label1_->setBuddy(eingabe_);
    label2_->setBuddy(altText_);

    setTabOrder(eingabe_, altText_);
    setTabOrder(altText_, command1_);
    setTabOrder(command1_, command2_);

    connect(eingabe_, &QComboBox::editTextChanged, this, &Form1::eingabeAenderung);
    connect(eingabe_, &Listenfeld::ausListeGewaehlt, this, &Form1::historyAuswahl);
    connect(altText_, &QComboBox::editTextChanged, this, &Form1::altTextAenderung);
    connect(altText_, &Listenfeld::ausListeGewaehlt, this, [this] {
        altTextAenderung();
        eingabe_->setFocus();
    });
    connect(&timer1_, &QTimer::timeout, this, &Form1::historyWiederherstellen);
    connect(command1_, &QPushButton::clicked, this, [this] {
        inZwischenablage(true);
        eingabe_->setFocus();
    });
    connect(command2_, &QPushButton::clicked, this, &Form1::ausZwischenablage);
    connect(command6_, &QPushButton::clicked, this, &Form1::hilfeZeigen);
    connect(command3_, &QToolButton::clicked, this, &Form1::verkleinern);
    connect(command4_, &QToolButton::clicked, this, &Form1::vergroessern);
    mauszeigerlabel_->installEventFilter(this);
    connect(command5_, &QToolButton::clicked, this, &Form1::menueZeigen);
    connect(command8_, &QPushButton::clicked, this, &QWidget::close);

    // Keys reach the box that has the focus, which hands them to its editor
    // directly, past any filter on the editor.
    altText_->installEventFilter(this);

    // Drops are handled by hand: the boxes' own editor would insert the text.
    // Only the input box and Command2 take them; the link text is not a
    // place for an address.
    eingabe_->lineEdit()->setAcceptDrops(false);
    altText_->lineEdit()->setAcceptDrops(false);
    readyind_->setAcceptDrops(false);
    eingabe_->setAcceptDrops(true);
    command2_->setAcceptDrops(true);
    eingabe_->installEventFilter(this);
    command2_->installEventFilter(this);

    fensterverwaltung_.bildschirmeBeobachten([this] { bildschirmeGeaendert(); });
}

void Form1::geometrieAnwenden() {
    const double dpiX = logischeDpiX(this);
    const double dpiY = logischeDpiY(this);
    auto setzen = [dpiX, dpiY](QWidget* w, Lage l) {
        w->setGeometry(twipsZuPixel(l.links, dpiX), twipsZuPixel(l.oben, dpiY),
                       twipsZuPixel(l.breite, dpiX), twipsZuPixel(l.hoehe, dpiY));
    };
    // Labels may run on to the window's right edge, so that no caption is cut.
    auto beschriftung = [&](QLabel* l, Lage lage) {
        lage.breite = std::max(lage.breite, clientBreiteTwips - lage.links);
        setzen(l, lage);
    };
    setzen(mauszeigerlabel_, {0, 0, 2655, 1815});
    setzen(command2_, {0, 0, 1935, 255});
    setzen(command3_, {1920, 0, 375, 255});
    setzen(command4_, {1920, 0, 375, 255});
    setzen(command8_, {2400, 0, 255, 255});
    beschriftung(label1_, {45, 270, 1050, 195});
    setzen(eingabe_, {0, 440, 2295, 315});
    beschriftung(label2_, {45, 780, 1860, 195});
    setzen(altText_, {0, 960, 2295, 315});
    setzen(readyind_, {0, 1260, 2295, 285});
    setzen(command1_, {0, 1560, 1620, 255});
    setzen(command6_, {1620, 1560, 345, 255});
    setzen(command5_, {1965, 1560, 330, 255});
    setFixedSize(layoutGroesse(istKlein(), v_.captionSichtbar, dpiX, dpiY));
}

void Form1::menueAnlegen() {
    menu_ = new QMenu(QStringLiteral("menu"), this);
    menu_->setObjectName(QStringLiteral("menu"));
    auto eintrag = [this](const char* name, const QString& text) {
        QAction* a = menu_->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    connect(eintrag("optionenmnu", QStringLiteral("&Optionen")), &QAction::triggered, this,
            &Form1::optionenGewaehlt);
    connect(eintrag("hilfemnu", QStringLiteral("&Hilfe")), &QAction::triggered, this,
            &Form1::hilfeZeigen);
    connect(eintrag("infomnu", QStringLiteral("&Info")), &QAction::triggered, this,
            &Form1::infoZeigen);

    linkstandardsMenue_ = new QMenu(QStringLiteral("Linkstandards"), menu_);
    linkstandardsMenue_->setObjectName(QStringLiteral("linkstandardsMenue"));
    linkstandardsmnu_ = menu_->addMenu(linkstandardsMenue_);
    linkstandardsmnu_->setObjectName(QStringLiteral("linkstandardsmnu"));
    // A command, not a choice: it shows no check box.
    QAction* konfigurieren = linkstandardsMenue_->addAction(QStringLiteral("Konfigurieren..."));
    konfigurieren->setObjectName(QStringLiteral("konfigmnu0"));
    connect(konfigurieren, &QAction::triggered, this, &Form1::konfigurierenGewaehlt);
    konfigmnu_ = {konfigurieren};
    standardGruppe_ = new QActionGroup(linkstandardsMenue_);
    standardGruppe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    QAction* strich = menu_->addSeparator();
    strich->setObjectName(QStringLiteral("strichmnu"));
    watchClipboardmnu_ = eintrag("watchClipboardmnu", QStringLiteral("Zwischenablage überwachen"));
    watchClipboardmnu_->setCheckable(true);
    watchClipboardmnu_->setVisible(false);
    // The item's check mark decides; the command sets it itself.
    connect(watchClipboardmnu_, &QAction::triggered, this, [this](bool neu) {
        watchClipboardmnu_->setChecked(!neu);
        emit ueberwachenGewaehlt();
    });
    connect(eintrag("quitmnu", QStringLiteral("&Beenden")), &QAction::triggered, this,
            &Form1::beendenGewaehlt);
}

void Form1::menueZeigen() {
    // At the button's top right corner.
    menu_->popup(command5_->mapToGlobal(QPoint(command5_->width(), 0)));
}

void Form1::linkstandardsMenueZeigen(bool sichtbar) {
    linkstandardsmnu_->setVisible(sichtbar);
}

void Form1::standardsAusRegistry() {
    standardsLaden(speicher_, v_);
    for (qsizetype i = konfigmnu_.size() - 1; i >= 1; --i)
        delete konfigmnu_.takeAt(i);
    for (qint32 i = 1; i <= v_.standardNamen.n(); ++i) {
        QAction* a = linkstandardsMenue_->addAction(v_.standardNamen[i]);
        a->setObjectName(QStringLiteral("konfigmnu") + QString::number(i));
        a->setCheckable(true);
        standardGruppe_->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { standardWaehlen(i); });
        konfigmnu_.append(a);
    }
    const qint32 k = gemerkterStandard(speicher_, v_);
    konfigmnu_[k]->setChecked(true);
    standardAktivieren(v_, k);
    eingabeAenderung();
}

void Form1::standardWaehlen(qint32 i) {
    if (i < 1 || i >= konfigmnu_.size())
        return;
    // The standards' items are one exclusive group: checking one unchecks
    // the others ("Konfigurieren..." carries no check mark).
    konfigmnu_[i]->setChecked(true);
    standardAktivieren(v_, i);
    schreiben(speicher_, Schluessel::namestandard, v_.aktiverStandardName);
    eingabeAenderung();
}

void Form1::setSchliessenBehandlung(std::function<void()> behandlung) {
    schliessenBehandlung_ = std::move(behandlung);
}

bool Form1::schliessenBehandlungAusfuehren() {
    if (geschlossen_)
        return false;
    geschlossen_ = true;
    if (schliessenBehandlung_)
        schliessenBehandlung_();
    return true;
}

void Form1::closeEvent(QCloseEvent* event) {
    schliessenBehandlungAusfuehren();
    event->accept();
}
