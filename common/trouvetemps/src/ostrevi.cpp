/*
 * Runs the game's form from the choice of a module to the results. Loading the form fetches the
 * pupil's item and shows the choice; the ladder or the right arrow then starts a module, which
 * loads its sentences, lays out the game and draws the first sentence. Each click in the answer
 * list updates the score and, when right, draws again, until the stop question is confirmed and
 * the module is judged and saved. NoModule_ has to be set before a module starts, because the
 * lists, the answer rows and the results all read it. The item is kept in memory for the life of
 * the form and goes to the file only at the end of a module.
 */
#include "trouvetemps/ostrevi.h"

#include "common/finresultats.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "items/vazurizostrevi.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cmath>

namespace trouvetemps {
namespace {

using platform::QBColor;
using platform::RGB;

const QColor kMarine = RGB(0, 0, 128);
const QColor kRougeSombre = RGB(128, 0, 0);
const QColor kMagenta = RGB(255, 0, 255);
const QColor kSarcelle = RGB(0, 128, 128);
const QColor kViolet = RGB(255, 128, 255);

// The cells of the game's sheet.
constexpr common::SheetCell kRetour{0, 0, 375, 375};
constexpr common::SheetCell kSuite{450, 0, 375, 375};
constexpr common::SheetCell kStop{900, 0, 375, 375};
constexpr common::SheetCell kInfo{1350, 0, 255, 255};
constexpr common::SheetCell kNon{1800, 0, 1095, 1215};

// Paints a cell of the game's sheet in the picture; a missing sheet leaves it blank.
void peint(platform::PictureBox& p, const common::SheetCell& c) {
  // The picture is captured by reference and the cell by value: the picture must outlive its
  // handler, which holds as both belong to the same form member.
  p.Paint = [&p, c] {
    try {
      const QImage planche = platform::LoadPicture(QString::fromUtf8(kPlancheOstrevi));
      // The cell fills the picture, which the screen's scaling may have grown.
      p.PaintPicture(planche, 0, 0, p.ScaleWidth(), p.ScaleHeight(), c.x, c.y, c.width, c.height);
    } catch (const platform::FileError&) {
    }
  };
  p.setBorderStyle(0);
  // The cell also gives the picture its design size, which is why the pictures are placed with a
  // left and a top only.
  p.setWidth(c.width);
  p.setHeight(c.height);
}

void choix(platform::Label& l, double left, double top, double width, const QString& texte) {
  l.Move(left, top, width, 375);
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackColor(RGB(0, 255, 255));
  l.setForeColor(RGB(0, 0, 255));
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
}

} // namespace

Ostrevi::Ostrevi(ContexteOstrevi contexte)
    : platform::Form(QStringLiteral("Ostrevi")), contexte_(std::move(contexte)) {
  // dessine reads the host's words for the buttons, so it needs contexte_, which is already
  // initialised here.
  dessine();
}

// Sets up the controls at their design size in twips and wires their events. It must run before
// Form_Load, which adapts the form to the screen. The frames of the game get no position here, as
// theirs depends on the size of the screen.
void Ostrevi::dessine() {
  setCaption(QStringLiteral("Ostrevi"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);

  fraQuelTravail.Move(2385, 100, 4830, 5430);
  fraQuelTravail.setCaption(QStringLiteral("Quel travail ?"));
  fraQuelTravail.setBackColor(kRougeSombre);
  fraQuelTravail.setForeColor(kMagenta);
  platform::setFont(fraQuelTravail, QStringLiteral("Arial"), 14.25);
  lblQuelTrav.Move(240, 360, 4350, 1815);
  lblQuelTrav.setAlignment(platform::vbCenter);
  lblQuelTrav.setBackColor(kRougeSombre);
  lblQuelTrav.setForeColor(kMagenta);
  lblQuelTrav.setWordWrap(true);
  platform::setFont(lblQuelTrav, QStringLiteral("Arial"), 12);
  lblNiv(0).Move(1080, 4800, 2655, 210);
  lblNiv(0).setBackColor(RGB(0, 255, 255));
  lblNiv(0).setBorderStyle(1);
  lblNiv(0).setAlignment(platform::vbCenter);
  platform::setFont(lblNiv(0), QStringLiteral("Arial"), 6, true);
  lblNiv(0).setVisible(false);
  // The ladder climbs from module 0 at the bottom: module 12 is at 4800 - 12 × 210 = 2280, just
  // under the instructions, which end at 2175. A taller label or one more module would run into
  // them.
  for (int i = 1; i < kNbModules; ++i)
    lblNiv.Load(i).Move(lblNiv(0).Left(), lblNiv(0).Top() - i * lblNiv(0).Height());
  for (int i = 0; i < kNbModules; ++i) {
    lblNiv(i).setCaption(kNiveaux[std::size_t(i)]);
    // The index is captured by value, so each label keeps its own module number after the loop.
    lblNiv(i).Click = [this, i] { lblNiv_Click(i); };
  }
  imaSuiteQuelTrav.Move(4080, 4680);
  imaRetQuelTrav.Move(240, 4680);
  peint(imaSuiteQuelTrav, kSuite);
  peint(imaRetQuelTrav, kRetour);
  imaSuiteQuelTrav.setVisible(false);

  fraJeu.setCaption(QStringLiteral("Ostrevi"));
  fraJeu.setBackColor(kMarine);
  fraJeu.setForeColor(platform::colours::vbWhite);
  fraJeu.setVisible(false);
  fraPh.setBackColor(kMarine);
  fraPh.setForeColor(kMagenta);
  platform::setFont(fraPh, QStringLiteral("Arial"), 15.75, true);
  // This label stays hidden: AffPhrase starts the sentence at its right edge, takes the first
  // line's height from its top and begins the following lines at its left.
  lblMots(0).Move(100, 500, 200, 375);
  lblMots(0).setBackColor(kMarine);
  lblMots(0).setForeColor(platform::colours::vbWhite);
  lblMots(0).setAutoSize(true);
  platform::setFont(lblMots(0), QStringLiteral("Arial"), 15.75);
  lblMots(0).setVisible(false);
  lstChoixTemps.setBackColor(RGB(255, 128, 0));
  lstChoixTemps.setForeColor(RGB(0, 0, 255));
  platform::setFont(lstChoixTemps, QStringLiteral("Arial"), 14.25);
  lblBidon2.setAutoSize(true);
  // The font must stay the same as that of the answer list, since this label is used to measure
  // the rows.
  platform::setFont(lblBidon2, QStringLiteral("Arial"), 14.25);
  lblBidon2.setVisible(false);
  fraScore.setCaption(QStringLiteral("Score"));
  fraScore.setBackColor(kSarcelle);
  fraScore.setForeColor(platform::colours::vbWhite);
  imaInfoScore.Move(120, 360);
  peint(imaInfoScore, kInfo);
  for (platform::Label* l : {&lblNPh, &lblPourCent}) {
    l->setBackColor(kViolet);
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), 6, true);
  }
  lblMin.setBackColor(kSarcelle);
  lblMin.setForeColor(platform::colours::vbWhite);
  lblMin.setBorderStyle(1);
  lblMin.setAutoSize(true);
  platform::setFont(lblMin, QStringLiteral("Arial"), 6);
  peint(imaNon, kNon);
  imaNon.setVisible(false);

  fraDuBas.setBackColor(kMarine);
  fraDuBas.setForeColor(platform::colours::vbWhite);
  fraDuBas.setVisible(false);
  lblInfo.Move(840, 120, 4935, 255);
  lblInfo.setAlignment(platform::vbCenter);
  lblInfo.setBackColor(kMarine);
  lblInfo.setForeColor(platform::colours::vbWhite);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 6);
  peint(imaStop, kStop);
  imaStop.setVisible(false);

  fraBox.Move(0, 0, 5895, 2535);
  fraBox.setCaption(QStringLiteral("Arrêter?"));
  fraBox.setBackColor(RGB(0, 255, 0));
  fraBox.setForeColor(kMagenta);
  platform::setFont(fraBox, QStringLiteral("Arial"), 18, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(RGB(0, 0, 255));
  platform::setFont(lblBox, QStringLiteral("Arial"), 12, true);
  lblCmdBoxOui.Move(480, 1800, 1935, 615);
  lblCmdBoxNon.Move(3600, 1800, 1815, 615);
  lblCmdBoxOui.setCaption(QStringLiteral("O U I"));
  lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(RGB(128, 255, 128));
    l->setForeColor(RGB(0, 0, 255));
    platform::setFont(*l, QStringLiteral("Arial"), 24, true);
  }

  fraRésultats.setBackColor(kRougeSombre);
  fraRésultats.setForeColor(platform::colours::vbWhite);
  platform::setFont(fraRésultats, QStringLiteral("Arial"), 14.25, true);
  fraRésultats.setVisible(false);
  lblRésultats.Move(240, 240, 6975, 2775);
  lblRésultats.setAlignment(platform::vbCenter);
  lblRésultats.setBorderStyle(1);
  lblRésultats.setBackColor(kRougeSombre);
  lblRésultats.setForeColor(kViolet);
  lblRésultats.setWordWrap(true);
  platform::setFont(lblRésultats, QStringLiteral("Arial"), 11.25, true, true);
  fraFinTrav.Move(240, 3000, 6975, 1575);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  fraFinTrav.setBackColor(RGB(0, 255, 255));
  fraFinTrav.setForeColor(RGB(0, 0, 255));
  platform::setFont(fraFinTrav, QStringLiteral("Arial"), 9.75, true);
  choix(lblcmdAutrTxt, 120, 360, 2775, contexte_.continuer);
  choix(lblCmdAutrEx, 3000, 360, 3855, contexte_.autreExercice);
  choix(lblCmdStop, 1320, 960, 4095, QStringLiteral("Arrêter et laisser la place à un autre"));

  imaSuiteQuelTrav.Click = [this] { imaSuiteQuelTrav_Click(); };
  imaRetQuelTrav.Click = [this] { Unload(); };
  lstChoixTemps.Click = [this] { lstChoixTemps_Click(); };
  // Keys are set to zero so that the list is answered with the mouse; a key that moved the
  // selection could otherwise count as an answer.
  lstChoixTemps.KeyDown = [](int& key, int) { key = 0; };
  lstChoixTemps.KeyPress = [](int& key) { key = 0; };
  imaStop.Click = [this] { imaStop_Click(); };
  imaInfoScore.Click = [] { platform::MsgBox(TexteAideScore(), platform::vbInformation); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  // Closes this form alone, whereas the two other ways on also involve the host's start form.
  lblcmdAutrTxt.Click = [this] { Unload(); };
  // The two ways to the launcher differ by the value passed: "1" to choose another exercise, "0"
  // to give up the place. Both dereference accueil, null by default, so the host must have set it
  // before the form is used.
  lblCmdAutrEx.Click = [this] {
    common::rendLaMain(contexte_.départ, QStringLiteral("1"), *this, *contexte_.accueil);
  };
  lblCmdStop.Click = [this] {
    common::rendLaMain(contexte_.départ, QStringLiteral("0"), *this, *contexte_.accueil);
  };
  // A border shows the picture under the mouse. Nothing here signals that the mouse has left, so
  // the container's own MouseMove takes the border off; a new button needs both halves.
  for (platform::PictureBox* p : {&imaSuiteQuelTrav, &imaRetQuelTrav, &imaStop, &imaInfoScore})
    p->MouseMove = [p](int, int, double, double) { p->setBorderStyle(1); };
  for (platform::Label* l : {&lblcmdAutrTxt, &lblCmdAutrEx, &lblCmdStop, &lblCmdBoxOui, &lblCmdBoxNon})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraQuelTravail.MouseMove = [this](int, int, double, double) {
    imaSuiteQuelTrav.setBorderStyle(0);
    imaRetQuelTrav.setBorderStyle(0);
  };
  fraScore.MouseMove = [this](int, int, double, double) { imaInfoScore.setBorderStyle(0); };
  fraFinTrav.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&lblcmdAutrTxt, &lblCmdAutrEx, &lblCmdStop})
      l->setBorderStyle(0);
  };
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setBorderStyle(0);
    lblCmdBoxNon.setBorderStyle(0);
  };
}

// The stop sign lies directly on the form, so its border is removed here and not by a frame.
void Ostrevi::Form_MouseMove(int, int, double, double) { imaStop.setBorderStyle(0); }

// The game is refused: said, and the form closes.
void Ostrevi::refuse(const QString& message) {
  platform::MsgBox(message, platform::vbExclamation, QStringLiteral("Ostrevi"));
  // The form is closed once the message is read; callers return straight after refuse, so as not
  // to go on working with it.
  Unload();
}

void Ostrevi::Form_Load() {
  // Comes before montreChoix, which centres the frame and places the stop sign from the adapted
  // sizes.
  common::AdapteEcran(*this, 1);
  try {
    item_ = ProgrèsOstrevi(contexte_.départ.resultsPath);
    // An item the game cannot read starts the pupil afresh, in memory: the
    // file keeps its line until a module is saved.
    if (!items::vazurizostrevi::lisible(item_))
      item_ = items::vazurizostrevi::nouveau();
  } catch (const platform::FileError&) {
    refuse(QStringLiteral("Le fichier de résultats de l'élève est introuvable ou abîmé : le jeu ne peut pas "
                          "commencer."));
    return;
  }
  montreChoix();
}

// Applies what écranChoix decided; the rules of the work modes are there and not here.
void Ostrevi::montreChoix() {
  const ÉcranChoix é = écranChoix(item_, contexte_.mode, contexte_.moduleImposé);
  // Placed now although still hidden: commenceModule takes the height of the game and the place of
  // the footer from its top.
  imaStop.Move(120, ScaleHeight() - 2 * imaStop.Height());
  fraQuelTravail.setLeft((ScaleWidth() - fraQuelTravail.Width()) / 2);
  fraQuelTravail.setCaption(é.cadre);
  lblQuelTrav.setCaption(é.texte);
  // The module the right arrow will start; a click on the ladder replaces it.
  NoModule_ = é.module;
  for (int i = 0; i < kNbModules; ++i) {
    platform::Label& l = lblNiv(i);
    // The ladder is shown whole or not at all. With 5 modules open, labels 0 to 4 answer and 5 to
    // 12 are seen but disabled.
    l.setVisible(é.modulesOuverts > 0);
    l.setEnabled(i < é.modulesOuverts);
    l.setBackColor(é.passésEnVert && items::vazurizostrevi::passé(item_, i) ? QBColor(10) : RGB(0, 255, 255));
  }
  imaSuiteQuelTrav.setVisible(é.flècheDroite);
}

void Ostrevi::lblNiv_Click(int module) {
  // The ladder is hidden in this mode, but the method is public: a direct call must not replace
  // the imposed module.
  if (contexte_.mode == kModuleImposé)
    return;
  // The question is asked only for a module already passed; answering no leaves the choice screen
  // and NoModule_ as they were.
  if (items::vazurizostrevi::passé(item_, module) &&
      platform::MsgBox(QuestionDéjàFait(module), platform::vbExclamation | platform::vbYesNo,
                       QString::fromUtf8(kTitreDéjàFait)) == platform::vbNo)
    return;
  NoModule_ = module;
  lblInfo.setCaption(kNiveaux[std::size_t(module)]);
  commenceModule();
}

// Starts the module montreChoix left in NoModule_: the imposed one, or the first for a beginner in
// normal progression.
void Ostrevi::imaSuiteQuelTrav_Click() {
  if (contexte_.mode == kModuleImposé)
    lblInfo.setCaption(kNiveaux[std::size_t(NoModule_)]);
  commenceModule();
}

void Ostrevi::commenceModule() {
  try {
    // Loaded before the screen changes, so that a bad sentence file is reported with the choice
    // still displayed and no game half laid out.
    listes_ = listesDuModule(QString::fromUtf8(kFichierPhrases), NoModule_);
  } catch (const PhrasesIllisibles& e) {
    refuse(e.message());
    return;
  }
  fraQuelTravail.setVisible(false);
  imaStop.setVisible(true);
  // The order of the layout matters: the stop sign gives the height of the game frame, which gives
  // that of the score frame, whose width then sets the left and width of the sentence frame.
  fraJeu.Move(0, 0, ScaleWidth(), imaStop.Top());
  fraJeu.setVisible(true);
  fraDuBas.Move(imaStop.Left() + imaStop.Width(), imaStop.Top(), ScaleWidth() - imaStop.Width() - imaStop.Left(),
                imaStop.Height());
  fraDuBas.setCaption(contexte_.départ.record.pupilName + contexte_.aprèsLeNom);
  fraDuBas.setVisible(true);
  fraScore.Move(0, 400, 1215, fraJeu.Height() - 400);
  // Full height of the bars, one step of 1000 for each 2000 twips of frame: a frame of 7000 gives
  // 4000. The result is more than half the frame's height.
  hauteurRectangle_ = int(1000 * (std::floor(fraScore.Height() / 2000) + 1));
  fraPh.Move(fraScore.Width(), 0, fraJeu.Width() - fraScore.Width(), ScaleHeight() / 3);
  fraPh.setCaption(QStringLiteral("Quel est le temps du verbe écrit en vert?"));
  // Needs fraPh in place, as the list is positioned under it.
  AffChoixTemps();
  imaNon.Move((ScaleWidth() - imaNon.Width()) / 2, fraJeu.Height() - imaNon.Height());
  // Set before AffBarres, which centres this label on the threshold using the height its caption
  // gives it.
  lblMin.setCaption(u' ' + platform::numberText(contexte_.pourCent) + u' ');
  score_ = {};
  pourcentage_ = 0;
  // Drawn before the first sentence is counted, so both bars start empty.
  AffBarres();
  TirePhrase();
}

// The answer list holds its rows whole, with a row to spare, at the size
// the screen gives its font; it is centred under the sentence.
void Ostrevi::AffChoixTemps() {
  lstChoixTemps.Clear();
  double largeur = 0;
  for (const Rangée& r : rangées(NoModule_)) {
    lstChoixTemps.AddItem(u' ' + r.nom);
    // The caption has to be set before the size is read, since the label sizes itself to it. The
    // blanks on both sides leave a margin around the longest name.
    lblBidon2.setCaption(u' ' + r.nom + u' ');
    largeur = std::max(largeur, lblBidon2.Width());
  }
  // The last name measured stands for every row, as all share one font.
  const double rangée = lblBidon2.Height();
  largeur += 2 * rangée;
  // Five rows of 330 twips give a list 1980 high.
  lstChoixTemps.Move(fraPh.Left() + (fraPh.Width() - largeur) / 2, fraPh.Top() + fraPh.Height() + 240, largeur,
                     (double(lstChoixTemps.ListCount()) + 1) * rangée);
  lstChoixTemps.setVisible(true);
}

// Draws independently each time, so a sentence may come back. The cut succeeds here because each
// line in listes_ was already cut once when the module was loaded.
void Ostrevi::TirePhrase() {
  const Tirage t = tire(listes_);
  ligne_ = coupeLigne(listes_[std::size_t(t.rangée)][t.ligne]);
  AffPhrase(DécoupeTexte(ligne_.phrase, ligne_.forme));
  // Counted when it is drawn, not when it is answered; FinModule takes the unanswered one off
  // again.
  ++score_.NbPhrases;
  score_.DéjàFaux = 0;
}

void Ostrevi::AffPhrase(const QStringList& mots) {
  // The loop stops at the first missing number, so the words must be numbered from 1 without a
  // gap, as the loading below does.
  for (int k = 1; lblMots.exists(k); ++k)
    lblMots.Unload(k);
  double y = lblMots(0).Top();
  for (int k = 1; k <= mots.size(); ++k) {
    QString mot = mots[k - 1];
    platform::Label& l = lblMots.Load(k);
    l.setForeColor(QBColor(15));
    // The dollar marks the verb: it is removed before display and the word turns green instead of
    // white.
    if (mot.startsWith(u'$')) {
      mot.remove(0, 1);
      l.setForeColor(QBColor(10));
    }
    l.setCaption(mot);
    // Each word is placed against the one before it, which must therefore already be in its final
    // position.
    const platform::Label& avant = lblMots(k - 1);
    double left = avant.Left() + avant.Width();
    // In a frame 6000 wide, a word of 700 due at 5400 would end at 6100 and goes to the next line.
    // Touching the edge exactly also counts as too wide.
    if (left + l.Width() >= fraPh.Width()) {
      y += l.Height();
      left = lblMots(0).Left();
    }
    l.Move(left, y);
    l.setVisible(true);
  }
}

// Finds the row by the tense letter alone, leaving the level aside. In module 2 a line with key
// "CB" misses the present row (A) and matches the second key of the past row, giving 1. Before any
// sentence is drawn the letter is -1, and so is the result.
int Ostrevi::rangéeJuste() const {
  const int lettre = ligne_.lettreTemps();
  const std::vector<Rangée>& rangs = rangées(NoModule_);
  for (int r = 0; r < int(rangs.size()); ++r)
    for (const QString& clé : rangs[std::size_t(r)].clés)
      if (clé.at(0).unicode() - u'A' == lettre)
        return r;
  return -1;
}

void Ostrevi::lstChoixTemps_Click() {
  const int r = lstChoixTemps.ListIndex();
  // Answers are ignored while the stop question is open, so the score cannot change under it. The
  // first test also ends a click that comes with no row chosen.
  if (r < 0 || fraBox.Visible())
    return;
  // The choice is cleared, so that the same row chosen for the next
  // sentence answers it too.
  lstChoixTemps.setListIndex(-1);
  // Judged before TirePhrase, which replaces the sentence the answer belongs to.
  const bool juste = r == rangéeJuste();
  score_.répond(juste);
  // Must come before the next draw: 3 right out of 3 is 100 percent, but once a fourth sentence is
  // counted it would read 75. FinModule later uses the value computed here.
  AffBarres();
  if (juste) {
    TirePhrase();
    return;
  }
  // The wrong-answer picture rises up to the sentence.
  const double repos = imaNon.Top();
  imaNon.setVisible(true);
  // Rises 500 twips at a time, so a climb of 3000 takes six steps, about 0.3 second. The wait
  // keeps handling events, and one of them may close the form, hence the test at each step.
  for (double top = repos; top > fraPh.Top() + fraPh.Height() && isLoaded(); top -= 500) {
    imaNon.setTop(top);
    if (contexte_.attente)
      contexte_.attente(0.05f);
  }
  // A form closed during the wait must not have its controls touched any more.
  if (!isLoaded())
    return;
  imaNon.setVisible(false);
  // Back to its resting place, from which the next wrong answer starts again.
  imaNon.setTop(repos);
}

// Recomputes the percentage from the score and redraws both bars and the threshold. After a wrong
// answer the sentence on screen is included: 3 good ones with the fourth missed show 75.
void Ostrevi::AffBarres() {
  pourcentage_ = score_.pourcentage();
  const Barres b = barres(hauteurRectangle_, score_.NbPhrases, contexte_.minPhrases, pourcentage_);
  const double bas = fraScore.Height() - 120;
  // The bars grow upwards from a fixed base, so the top is the base less the height. The height is
  // kept at 1 or more, even with nothing to show.
  lblNPh.Move(135, bas - std::max(b.hauteurPhrases, 1), 345, std::max(b.hauteurPhrases, 1));
  lblPourCent.Move(735, bas - std::max(b.hauteurPourcentage, 1), 345, std::max(b.hauteurPourcentage, 1));
  // The number appears only once the bar is tall enough to hold it: at 200 twips a sentence, one
  // sentence shows nothing and two, at 400, show "2".
  lblNPh.setCaption(b.hauteurPhrases >= 255 ? QString::number(score_.NbPhrases) : QString());
  lblPourCent.setCaption(b.hauteurPourcentage >= 255 ? QString::number(pourcentage_) : QString());
  // The threshold goes through the same calculation as the percentage bar, so the two line up: 80
  // percent of 4000 is 3200. No sentence count is needed, as only the percentage height is read.
  const Barres seuil = barres(hauteurRectangle_, 0, contexte_.minPhrases, contexte_.pourCent);
  // Raised by half its own height, so that its middle lies on the required percentage.
  lblMin.Move(435, bas - seuil.hauteurPourcentage - lblMin.Height() / 2);
}

void Ostrevi::imaStop_Click() {
  // Centred across the form, between the answers and the stop sign.
  const double bas = lstChoixTemps.Top() + lstChoixTemps.Height();
  // The box sits just above the stop sign unless that would cover the answers. With the list
  // ending at 5000, the sign at 7000 and a box 2535 high, 4465 is too high and 5000 is used.
  fraBox.Move((ScaleWidth() - fraBox.Width()) / 2, std::max(bas, imaStop.Top() - fraBox.Height()));
  lblBox.setCaption(QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?"));
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
}

// Play resumes on the same sentence, with the score untouched.
void Ostrevi::lblCmdBoxNon_Click() { fraBox.setVisible(false); }

void Ostrevi::lblCmdBoxOui_Click() {
  fraBox.setVisible(false);
  FinModule();
}

// Replaces the game with the results, and saves when enough sentences were done. The text is on
// screen before the save is tried, so the pupil sees it even if the file cannot be written.
void Ostrevi::FinModule() {
  fraPh.setVisible(false);
  lstChoixTemps.setVisible(false);
  // The namespace is needed because inside the class the plain name means this method, not the
  // result type. One sentence is taken off for the one left unanswered: 21 drawn are 20 done,
  // enough for a minimum of 20.
  const trouvetemps::FinModule fin =
      finModule(item_, NoModule_, contexte_.mode == kProgressionNormale, score_.NbPhrases - 1, contexte_.minPhrases,
                pourcentage_, contexte_.pourCent);
  // The inner frame's left margin is counted on both sides: 2 × 240 + 6975 = 7455 at design size.
  const double largeur = 2 * fraFinTrav.Left() + fraFinTrav.Width();
  fraRésultats.Move((ScaleWidth() - largeur) / 2, 100, largeur, fraFinTrav.Top() + fraFinTrav.Height() + 200);
  fraRésultats.setCaption(QStringLiteral("Résultats de < ") + kNiveaux[std::size_t(NoModule_)] + QStringLiteral(" >"));
  lblRésultats.setCaption(fin.texte);
  fraRésultats.setVisible(true);
  fraRésultats.ZOrder(0);
  // With too few sentences the item has not changed and the file is left alone.
  if (!fin.enregistre)
    return;
  try {
    common::retryingFloppy([&] { SauveRésultOstrevi(contexte_.départ.resultsPath, item_); });
  } catch (const platform::FileError&) {
    // A failed save is only announced: the results stay on screen, the three ways on remain
    // usable, and item_ keeps the new progress while the form lives.
    platform::MsgBox(QStringLiteral("Tes résultats n'ont pas pu être enregistrés."), platform::vbExclamation,
                     QStringLiteral("ERREUR"));
  }
}

} // namespace trouvetemps
