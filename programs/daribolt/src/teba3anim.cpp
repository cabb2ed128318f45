// The teacher's counting animation of exercise 2: behind the access code,
// the class sees ten units become one ten and ten tens one hundred, counting
// up to 1000 or down to 0, or the teacher moves the tokens by hand.
#include "teba3.h"

#include "images.h"
#include "module.h"
#include "teba1.h"

#include "common/codebox.h"
#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kRose = RGB(255, 192, 192);

void image(platform::Image& i, double x, double y, const common::SheetCell& c, bool visible = true) {
  i.Move(x, y, c.width, c.height);
  i.setStretch(true);
  i.setPicture(images::cellule(c));
  i.setVisible(visible);
}

double gauche(Colonne c) { return c == kCentaines ? 2280 : c == kDizaines ? 3840 : 5400; }

} // namespace

void Teba3::dessineAnimation() {
  image(imaProf, 120, 3840, images::kProf, false);
  // The X after 28 spaces acts as a closing mark in the caption; relieAnimation makes a click on
  // the frame hide it.
  fraParamAnim.setCaption(QStringLiteral("Ecrivez votre code secret") + QString(28, u' ') + u'X');
  fraParamAnim.setBackColor(kRose);
  platform::setFont(fraParamAnim, QStringLiteral("Arial"), 8.25, true);
  fraParamAnim.setVisible(false);
  txtCodeSecret.Move(360, 240, 1935, 375);
  txtCodeSecret.setPasswordChar(QStringLiteral("*"));
  txtCodeSecret.setAlignment(platform::vbCenter);
  lblInfoAnim.Move(120, 240, 5175, 375);
  lblInfoAnim.setWordWrap(true);
  lblInfoAnim.setBorderStyle(1);
  lblInfoAnim.setBackColor(kRose);
  platform::setFont(lblInfoAnim, QStringLiteral("Arial"), 5.25);
  txtAPartirDe.Move(120, 840, 735, 615);
  txtAPartirDe.setMultiLine(true);
  txtAPartirDe.setAlignment(platform::vbCenter);
  platform::setFont(txtAPartirDe, QStringLiteral("Arial"), 6.75);
  struct Options {
    platform::Frame& cadre;
    platform::ControlArray<platform::OptionButton>& options;
    double x;
    const char* légende;
    std::initializer_list<const char*> textes;
  };
  for (const Options& o : {Options{fraOrdreAnim, optOrdreAnim, 960, "Ordre...", {"croissant", "décroissant"}},
                           Options{fraVitesseAnim, optVitesseAnim, 2280, "Vitesse ...", {"rapide", "moyenne", "lente"}},
                           Options{fraTypeAnim, optAnim, 3480, "Animation...", {"automatique", "manuelle"}}}) {
    // The x position doubles as the test for the speed frame, which is narrower so that the three
    // fit side by side: 960 + 1215 ends at 2175, 2280 + 1095 at 3375, and the last starts at 3480.
    // Moving the speed frame means changing this test too.
    o.cadre.Move(o.x, 720, o.x == 2280 ? 1095 : 1215, 1095);
    o.cadre.setCaption(QString::fromUtf8(o.légende));
    o.cadre.setBackColor(RGB(255, 128, 128));
    platform::setFont(o.cadre, QStringLiteral("Arial"), 6.75, true);
    o.cadre.setVisible(false);
    int i = 0;
    for (const char* t : o.textes) {
      platform::OptionButton& b = o.options(i);
      b.Move(60, 200 + i * 270, o.cadre.Width() - 120, 255);
      b.setCaption(QString::fromUtf8(t));
      b.setBackColor(RGB(255, 128, 128));
      platform::setFont(b, QStringLiteral("Arial"), 6.75);
      ++i;
    }
  }
  image(imaAnimOK, 4800, 1320, images::kAideOK, false);

  fraCommandesAnim.Move(120, 480, 1095, 3855);
  fraCommandesAnim.setCaption(QStringLiteral("Animation"));
  fraCommandesAnim.setBackColor(RGB(192, 255, 255));
  platform::setFont(fraCommandesAnim, QStringLiteral("Arial"), 6.75, true);
  fraCommandesAnim.setVisible(false);
  image(imaLancerAnim, 240, 240, images::kLancer);
  image(imaStopAnim, 360, 1080, images::kStopAnim, false);
  image(imaAccélerAnim, 360, 1680, images::kAccélérer, false);
  image(imaRalentirAnim, 360, 2280, images::kRalentir);
  image(imaInfoPasAPas, 120, 2760, images::kInfoPasAPas, false);
  image(imaPasAPas, 600, 2760, images::kPasAPas, false);
  image(imaQuitterAnim, 360, 3240, images::kQuitter);
  lblInfoBoutonsAnim.setAutoSize(true);
  lblInfoBoutonsAnim.setAlignment(platform::vbCenter);
  lblInfoBoutonsAnim.setBackColor(vbYellow);
  lblInfoBoutonsAnim.setForeColor(vbBlue);
  platform::setFont(lblInfoBoutonsAnim, QStringLiteral("Arial"), 6);
  lblInfoBoutonsAnim.setVisible(false);
  lblUnDePlus.Move(0, 0, 600, 135);
  lblUnDePlus.setAlignment(platform::vbCenter);
  lblUnDePlus.setBackColor(vbRed);
  platform::setFont(lblUnDePlus, QStringLiteral("Times New Roman"), 5.25);
  lblUnDePlus.setVisible(false);
  lblCmdRaz.setCaption(QStringLiteral("  Remise à zéro  "));
  lblCmdRaz.setAutoSize(true);
  lblCmdRaz.Move(6870, 4380);
  lblCmdRaz.setBackColor(RGB(128, 0, 0));
  lblCmdRaz.setForeColor(vbWhite);
  platform::setFont(lblCmdRaz, QStringLiteral("Arial"), 8.25, true);
  lblCmdRaz.setVisible(false);
}

void Teba3::relieAnimation() {
  imaProf.MouseUp = [this](int bouton, int, double, double) { imaProf_MouseUp(bouton); };
  fraParamAnim.Click = [this] { fraParamAnim.setVisible(false); };
  txtCodeSecret.KeyPress = [this](int& k) { txtCodeSecret_KeyPress(k); };
  txtAPartirDe.Click = [this] { txtAPartirDe.setText(QString()); };
  txtAPartirDe.KeyPress = [this](int& k) { txtAPartirDe_KeyPress(k); };
  optOrdreAnim.Click = [this](int i) { OrdreAnim = int16_t(i); };
  optVitesseAnim.Click = [this](int i) {
    Lenteur = int16_t(i);
    imaAccélerAnim.setVisible(Lenteur > 0);
  };
  optAnim.Click = [this](int i) { TypeAnim = int16_t(i); };
  imaAnimOK.Click = [this] { imaAnimOK_Click(); };
  imaLancerAnim.Click = [this] { imaLancerAnim_Click(); };
  imaStopAnim.Click = [this] { imaStopAnim_Click(); };
  imaPasAPas.MouseUp = [this](int bouton, int, double, double) { imaPasAPas_MouseUp(bouton); };
  imaInfoPasAPas.Click = [] {
    platform::MsgBox(QStringLiteral("Pas à pas :\n\nClic gauche : 1 pas\n\nClic droit : arrêt du pas à pas"),
                     platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  imaAccélerAnim.Click = [this] { imaAccélerAnim_Click(); };
  imaRalentirAnim.Click = [this] { imaRalentirAnim_Click(); };
  imaQuitterAnim.Click = [this] { imaQuitterAnim_Click(); };
  lblCmdRaz.Click = [this] { lblCmdRaz_Click(); };

  // Under the mouse: a border, and for the counting commands their hint just under them.
  struct Indice {
    platform::Image& image;
    const char* texte;
  };
  for (const Indice& i : {Indice{imaLancerAnim, " Lancer/relancer l'animation"}, Indice{imaStopAnim, " Stopper l'animation"},
                          Indice{imaAccélerAnim, " Accélérer l'animation"}, Indice{imaRalentirAnim, " Ralentir l'animation"},
                          Indice{imaQuitterAnim, " Quitter "}}) {
    // The handler outlives this loop, so it keeps the control's address and its own copy of the
    // text; a reference to i would dangle once the list is gone.
    platform::Image* image = &i.image;
    const QString texte = platform::u(i.texte);
    image->MouseMove = [this, image, texte](int, int, double, double) {
      image->setBorderStyle(1);
      lblInfoBoutonsAnim.setCaption(texte);
      // The hint belongs to fraAide while the picture's Top counts from fraCommandesAnim, so the
      // frame's own Top is added: for the stop picture, 480 + 1080 plus its height.
      lblInfoBoutonsAnim.Move(fraCommandesAnim.Left(),
                              fraCommandesAnim.Top() + image->Top() + image->Height());
      lblInfoBoutonsAnim.setVisible(true);
      lblInfoBoutonsAnim.ZOrder(0);
    };
  }
  for (platform::Image* i : {&imaProf, &imaAnimOK, &imaPasAPas, &imaInfoPasAPas})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fraCommandesAnim.MouseMove = [this](int, int, double, double) {
    for (platform::Image* i : {&imaLancerAnim, &imaStopAnim, &imaAccélerAnim, &imaRalentirAnim, &imaInfoPasAPas,
                               &imaPasAPas, &imaQuitterAnim})
      i->setBorderStyle(0);
    lblInfoBoutonsAnim.setVisible(false);
  };
  fraParamAnim.MouseMove = [this](int, int, double, double) { imaAnimOK.setBorderStyle(0); };
}

// The right button explains the animation, any other opens the panel at the code stage. Tokens,
// shown number and ValeurJetons are cleared together so that they agree, and StopAnim is dropped
// because quitting an earlier animation leaves it set.
void Teba3::imaProf_MouseUp(int bouton) {
  if (bouton == platform::vbRightButton) {
    platform::MsgBox(QStringLiteral("L'enseignant(e) peut présenter à l'élève une petite animation qui montre comment "
                                    "les paquets de 10 unités deviennent des dizaines et les paquets de 10 dizaines "
                                    "deviennent des centaines.\nSens croissant ou décroissant au choix."),
                     platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
    return;
  }
  jetons = Jetons{};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  lblNbreTrouvé.setCaption(QString());
  ValeurJetons = 0;
  StopAnim = false;
  fraParamAnim.Move(imaProf.Left() + imaProf.Width(), imaProf.Top(),
                    imaAnimOK.Left() + imaAnimOK.Width() + 300, imaAnimOK.Top() + imaAnimOK.Height() + 300);
  txtCodeSecret.setVisible(true);
  fraParamAnim.setVisible(true);
  fraParamAnim.ZOrder(0);
  txtCodeSecret.SetFocus();
}

// Each key goes to common::ToucheCode with the expected code, the try counter and three actions:
// hide the panel, open the settings, or leave the program.
void Teba3::txtCodeSecret_KeyPress(int& KeyAscii) {
  Module& m = module();
  common::ToucheCode(KeyAscii, {txtCodeSecret, m.CodeEnseignant(), m.EssaisCode, QString(),
                                QStringLiteral("Code secret non valable."), [this] { fraParamAnim.setVisible(false); },
                                [this] {
                                  module().EssaisCode = 0;
                                  txtCodeSecret.setText(QString());
                                  txtCodeSecret.setVisible(false);
                                  lblInfoAnim.setCaption(
                                      QStringLiteral("Vous pouvez choisir le nombre de départ de l'animation, (1 à 999 "
                                                     "et ENTREE )\nle sens croissant ou décroissant, et la vitesse de "
                                                     "l'animation."));
                                  lblInfoAnim.setVisible(true);
                                  txtAPartirDe.setText(QStringLiteral("à partir de..."));
                                  for (platform::Control* c : std::initializer_list<platform::Control*>{
                                           &txtAPartirDe, &fraOrdreAnim, &fraVitesseAnim, &fraTypeAnim, &imaAnimOK})
                                    c->setVisible(true);
                                  imaProf.setVisible(false);
                                  picAide.setVisible(false);
                                },
                                [this] {
                                  Unload();
                                  if (Teba1* accueil = module().accueil)
                                    accueil->Unload();
                                  platform::EndProgram();
                                }});
}

namespace {

// The number the start box holds: its first run of digits; none keeps `avant`.
int nombreDeDépart(const QString& texte, int avant) {
  // Skips whatever precedes the first digit, then reads at most nine digits, which keeps toInt
  // within an int. "12 a 30" gives 12; the prompt "à partir de..." has no digit, so avant comes
  // back.
  const QString t = texte.trimmed();
  qsizetype i = 0;
  while (i < t.size() && !t.at(i).isDigit())
    ++i;
  qsizetype j = i;
  while (j < t.size() && t.at(j).isDigit() && j - i < 9)
    ++j;
  return j > i ? t.mid(i, j - i).toInt() : avant;
}

bool départValable(int n) {
  if (n >= 0 && n <= 999)
    return true;
  platform::MsgBox(QStringLiteral("Le nombre de départ doit être compris entre 0 et 999."), platform::vbCritical);
  return false;
}

} // namespace

// Digits and backspace pass; other keys are swallowed by zeroing KeyAscii, Enter included, which
// keeps a line break out of this multi-line box. Enter then rewrites the text and stores the
// number; a refused one leaves NbreAnim as it was.
void Teba3::txtAPartirDe_KeyPress(int& KeyAscii) {
  if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  const bool entrée = KeyAscii == 13;
  KeyAscii = 0;
  if (!entrée)
    return;
  const int n = nombreDeDépart(txtAPartirDe.Text(), NbreAnim);
  txtAPartirDe.setText(u' ' + QString::number(n));
  if (départValable(n))
    NbreAnim = int16_t(n);
}

// Turns the counters help into the animation's screen. The visibility settings come after
// AffAideJetons so that they have the last word, and the start number is read near the end: if it
// is refused, the screen is in place but nothing counts.
void Teba3::imaAnimOK_Click() {
  fraParamAnim.setVisible(false);
  picStop.setVisible(false);
  AffAideJetons();
  fraCommandesAnim.setVisible(true);
  const bool automatique = TypeAnim == 0;
  for (platform::Label* l : {&lblCPlus, &lblCMoins, &lblDPLus, &lblDMoins, &lblUPlus, &lblUMoins})
    l->setVisible(!automatique);
  for (platform::Label* l : {&lblCentaines, &lblDizaines, &lblUnité})
    l->setEnabled(false);
  imaLancerAnim.setVisible(automatique);
  imaRalentirAnim.setVisible(automatique);
  if (!automatique)
    for (platform::Image* i : {&imaStopAnim, &imaInfoPasAPas, &imaPasAPas, &imaAccélerAnim})
      i->setVisible(false);
  lblConsigne.setVisible(automatique);
  // Index 9 is the tenth token. In manual mode tokens ten to nineteen show their number (index 18
  // reads 19); the automatic count exchanges a column at ten and leaves these captions empty.
  for (int i = 9; i < 19; ++i) {
    lblU(i).setCaption(automatique ? QString() : QString::number(i + 1));
    lblD(i).setCaption(automatique ? QString() : QString::number(i + 1));
  }
  lblCmdRaz.setVisible(!automatique);
  imaAideOK.setVisible(false);
  lblNbreTrouvé.setVisible(false);
  lblConsigne.setCaption(QString());
  FinAnim = false;
  // Read again from the box, since OK may be clicked without pressing Enter; with no digits the
  // start is 0.
  const int n = nombreDeDépart(txtAPartirDe.Text(), 0);
  if (!départValable(n)) {
    // Nothing to count until a valid start.
    FinAnim = true;
    return;
  }
  NbreAnim = int16_t(n);
  OrdreAnim = 0;
  lblConsigne.setCaption(QStringLiteral("\nOrdre croissant"));
  if (optOrdreAnim(1).Value()) {
    OrdreAnim = 1;
    // Counting down from 0 would end at once, so 0 means 999 here.
    if (NbreAnim == 0)
      NbreAnim = 999;
    lblConsigne.setCaption(QStringLiteral("\nOrdre décroissant"));
  }
  // One token per unit of each digit: 345 gives 5 units, 4 tens and 3 hundreds. The limit of 999
  // keeps the hundreds at 9 or less.
  jetons = Jetons{int16_t(NbreAnim % 10), int16_t(NbreAnim / 10 % 10), int16_t(NbreAnim / 100)};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  lblNbreTrouvé.setCaption(platform::numberText(NbreAnim));
  lblNbreTrouvé.setVisible(true);
  if (!automatique) {
    ValeurJetons = NbreAnim;
    AffEchanges();
  }
}

// Common stopping point of both counts. A stop asked during the pause is seen on the next call, so
// one more unit is counted first. In step mode StopAnim stays set, which makes each later launch
// stop after one unit; otherwise it is cleared so that the next launch runs on.
bool Teba3::unitéComptée() {
  lblNbreTrouvé.setCaption(platform::numberText(NbreAnim));
  if (StopAnim) {
    if (PasAPas)
      imaStopAnim.setVisible(false);
    else
      StopAnim = false;
    return true;
  }
  // The wait is 0.2 at the fastest and 0.4 at Lenteur 2. The form may be unloaded or the help
  // closed meanwhile, hence the test after it; isLoaded comes first so that fraAide is not asked
  // once the form is gone.
  common::attente(pause(0.2f));
  return !isLoaded() || !fraAide.Visible();
}

void Teba3::déplace(const QString& texte, Colonne de, Colonne vers, double haut) {
  lblUnDePlus.setCaption(texte);
  lblUnDePlus.setTop(haut);
  lblUnDePlus.setVisible(true);
  lblUnDePlus.ZOrder(0);
  // The step's sign gives the direction and selects the loop's end test. With columns 1560 apart
  // the label takes four places: from units to tens 5400, 4900, 4400 and 3900, as the next, 3400,
  // would pass 3840.
  const double pas = gauche(vers) < gauche(de) ? -500 : 500;
  for (double x = gauche(de); pas < 0 ? x >= gauche(vers) : x <= gauche(vers); x += pas) {
    lblUnDePlus.setLeft(x);
    common::attente(pause(0.1f));
    if (!isLoaded())
      return;
  }
  common::attente(pause(0.5f));
  lblUnDePlus.setVisible(false);
}

// The number changes with the units only; an exchange alters the tokens but not the total. From
// 349, one more unit gives 350 with ten unit tokens; these go and a fifth ten arrives. A stop at
// ten units leaves the exchange to the next launch, which then skips the inner loop and starts
// with it.
void Teba3::compteCroissant() {
  const double dixième = lblU(9).Top();
  for (;;) {
    while (jetons.JetonsU < 10) {
      ++NbreAnim;
      ++jetons.JetonsU;
      montrePile(kUnités);
      if (unitéComptée())
        return;
    }
    // The full column flashes on its tenth token before the exchange, at a fixed pace that Lenteur
    // does not slow.
    platform::Label& dernier = lblU(9);
    for (int i = 0; i < 5; ++i) {
      dernier.setBackColor(QBColor(14));
      common::attente(0.05f);
      dernier.setBackColor(QBColor(12));
      common::attente(0.05f);
    }
    jetons.JetonsU = 0;
    montrePile(kUnités);
    déplace(QStringLiteral("1 dizaine"), kUnités, kDizaines, dixième);
    ++jetons.JetonsD;
    montrePile(kDizaines);
    // The tenth ten is shown, then exchanged in its turn, so 199 + 1 takes two moves before the
    // second hundred appears.
    if (jetons.JetonsD == 10) {
      jetons.JetonsD = 0;
      montrePile(kDizaines);
      déplace(QStringLiteral("1 centaine"), kDizaines, kCentaines, dixième);
      ++jetons.JetonsC;
      montrePile(kCentaines);
    }
    // Ten hundreds mean 1000: 999 + 1 has carried through both columns. There is no thousands
    // column, so a label says MILLE beside the commands and the count ends; imaQuitterAnim_Click
    // clears the label.
    if (jetons.JetonsC == 10) {
      lblUnDePlus.setCaption(QStringLiteral("MILLE"));
      lblUnDePlus.Move(fraCommandesAnim.Left() + fraCommandesAnim.Width(), lblU(0).Top());
      lblUnDePlus.setVisible(true);
      jetons.JetonsC = 0;
      montrePile(kCentaines);
      finAnimation();
      return;
    }
    if (!isLoaded() || !fraAide.Visible())
      return;
  }
}

// Mirror of compteCroissant: tokens leave, and an empty units column borrows a ten. The number
// drops in the inner loop only, so a borrow keeps the total: 300 becomes 2 hundreds, 9 tens and 10
// units.
void Teba3::compteDécroissant() {
  const double dixième = lblU(9).Top();
  for (;;) {
    while (jetons.JetonsU > 0) {
      --jetons.JetonsU;
      montrePile(kUnités);
      --NbreAnim;
      if (unitéComptée())
        return;
    }
    if (jetons.JetonsD == 0 && jetons.JetonsC == 0) {
      finAnimation();
      return;
    }
    // With no ten to take, a hundred is first opened into ten tens; the step below then takes one
    // of them for the units.
    if (jetons.JetonsD == 0) {
      --jetons.JetonsC;
      montrePile(kCentaines);
      déplace(QStringLiteral("1 centaine"), kCentaines, kDizaines, dixième);
      jetons.JetonsD = 10;
      montrePile(kDizaines);
    }
    --jetons.JetonsD;
    montrePile(kDizaines);
    déplace(QStringLiteral("1 dizaine"), kDizaines, kUnités, dixième);
    jetons.JetonsU = 10;
    montrePile(kUnités);
    if (!isLoaded() || !fraAide.Visible())
      return;
  }
}

// The end: the count stays where it is and the commands that would count
// again stay hidden until a new start.
void Teba3::finAnimation() {
  // Set before the box opens, so that launch and step clicks are refused from here on; confirming
  // a valid start in imaAnimOK_Click clears it.
  FinAnim = true;
  for (platform::Image* i : {&imaLancerAnim, &imaStopAnim, &imaPasAPas, &imaInfoPasAPas})
    i->setVisible(false);
  platform::MsgBox(QStringLiteral("Clique sur la sortie."), platform::vbInformation, QStringLiteral("Terminé"));
}

void Teba3::imaLancerAnim_Click() {
  // A launch while a stopped count still pauses waits for it to stop.
  if (FinAnim || comptage_)
    return;
  // Set for the whole count, which runs inside this call with its pauses, so a click handled
  // meanwhile cannot start a second count on the same tokens.
  comptage_ = true;
  imaLancerAnim.setVisible(false);
  imaStopAnim.setVisible(true);
  imaPasAPas.setVisible(false);
  if (OrdreAnim == 1) {
    // Counting down first shows the start number for one pause. A step skips this, because
    // unitéComptée would see StopAnim and end the launch before any token had left.
    if (PasAPas || !unitéComptée())
      compteDécroissant();
  } else {
    compteCroissant();
  }
  comptage_ = false;
}

// Only raises the flag; the count in progress returns by itself at its next unitéComptée. The
// launch picture is shown at once, but a click on it does nothing while comptage_ is still set.
void Teba3::imaStopAnim_Click() {
  StopAnim = true;
  imaLancerAnim.setVisible(true);
  imaStopAnim.setVisible(false);
  imaPasAPas.setVisible(true);
  imaInfoPasAPas.setVisible(true);
}

void Teba3::imaPasAPas_MouseUp(int bouton) {
  if (FinAnim || comptage_)
    return;
  // The right button leaves step mode and lets the count run on; any other sets StopAnim
  // beforehand, so that the launch below counts one unit and returns.
  if (bouton == platform::vbRightButton) {
    PasAPas = false;
    StopAnim = false;
  } else {
    StopAnim = true;
    PasAPas = true;
    imaStopAnim.setVisible(false);
  }
  imaLancerAnim_Click();
  // The launch hid the step picture, so it comes back here unless the count has ended or the form
  // is gone.
  if (isLoaded() && !FinAnim)
    imaPasAPas.setVisible(true);
}

void Teba3::imaAccélerAnim_Click() {
  // Held at 0, since a negative value would cut into the base pauses. The change is felt at the
  // next pause that is computed, as pause reads Lenteur each time.
  Lenteur = int16_t(std::max(0, Lenteur - 1));
  imaAccélerAnim.setVisible(Lenteur > 0);
}

void Teba3::imaRalentirAnim_Click() {
  ++Lenteur;
  imaAccélerAnim.setVisible(true);
}

// Puts back what the code step and imaAnimOK_Click changed. Hiding fraAide ends a count waiting in
// unitéComptée, which tests it after its pause. The code box returns and the settings go, so the
// next opening starts again at the code.
void Teba3::imaQuitterAnim_Click() {
  StopAnim = true;
  fraAide.setVisible(false);
  imaProf.setVisible(true);
  picAide.setVisible(true);
  jetons = Jetons{};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  txtCodeSecret.setVisible(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtAPartirDe, &fraOrdreAnim, &fraVitesseAnim,
                                                                          &fraTypeAnim, &imaAnimOK, &lblInfoAnim,
                                                                          &fraCommandesAnim, &lblCmdRaz})
    c->setVisible(false);
  lblNbreTrouvé.setCaption(QString());
  lblNbreTrouvé.setVisible(true);
  ValeurJetons = 0;
  lblConsigne.setVisible(true);
  imaAideOK.setVisible(true);
  lblUnDePlus.setCaption(QString());
  lblUnDePlus.setVisible(false);
  for (platform::Image* i : {&ima10U, &ima1D, &ima10d, &ima1c})
    i->setVisible(false);
  picStop.setVisible(true);
  txtRép.setVisible(true);
}

// The tokens, the label and ValeurJetons all record the same number, so they go to 0 together
// before AffEchanges runs.
void Teba3::lblCmdRaz_Click() {
  jetons = Jetons{};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  lblNbreTrouvé.setCaption(QStringLiteral("0"));
  ValeurJetons = 0;
  AffEchanges();
}

} // namespace daribolt
