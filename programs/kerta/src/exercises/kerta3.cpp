/*
 * Plays one sentence per step: étape draws it, flashes its groups, then fills a shuffled word
 * list, and ContrôleChoix compares each word clicked there with the next one expected.
 * NbMotsPlacés carries the progress from click to click, while DélaiGroupe and Vitesse start from
 * the level at each sentence and move with the speed-up button. The form can be closed during the
 * waits of the flash, so isLoaded is tested after them before the controls are touched again. List
 * changes made by code are wrapped in changeListe_, or they could pass for the pupil's clicks.
 */
#include "exercises/kerta3.h"

#include "module.h"
#include "phrases.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "items/kerta.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/surface.h"

#include <QFontMetrics>
#include <QWidget>

namespace kerta {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;
using platform::u;

// Gives both the size of picRevoirPh and the cell painted in it, so the two stay equal.
constexpr common::SheetCell kRevoirPh{9435, 5475, 810, 750};

// The picture buttons stand high enough for their cells to clear the score
// line, and the go-on button within the screen's width.
const PlacesCadre kPlaces{.retour = {120, 5760},
                          .suite = {7680, 5760},
                          .ouiNon = {6240, 3240, 2295, 855},
                          .fondOuiNon = RGB(255, 0, 0),
                          .score = {0, 6720, 9615, 255},
                          .borneDroite = 9720,
                          .borneBas = 6960};

} // namespace

// Levels outside 1 to 9 are brought to the nearest end. The delay falls by 0.5 s a level up to 4
// (3.0, 2.5, 2.0, 1.5), then by 0.2 s from level 5 (1.3) to level 9 (0.5), which is also the floor
// kept by lblCmdAccélérer_Click.
RéglageFlash réglageFlash(int16_t niveau) {
  const int n = std::clamp<int>(niveau, 1, 9);
  const float délai = float(n <= 4 ? 3.5 - 0.5 * n : 2.3 - 0.2 * n);
  if (n <= 2)
    return {délai, 14, 350};
  if (n <= 4)
    return {délai, 12, 300};
  if (n <= 6)
    return {délai, 11, 275};
  return {délai, 10, 250};
}

Kerta3::Kerta3() : CadreExercice(QStringLiteral("Kerta3"), QStringLiteral("KERTA - 3 - Reconstitution de phrases"), kPlaces) {
  const QColor noir = RGB(0, 0, 0);
  lblModeEmploi1.Move(0, 600, 9495, 3735);
  lblModeEmploi1.setBorderStyle(1);
  lblModeEmploi1.setForeColor(RGB(255, 255, 0));
  lblModeEmploi2.Move(960, 1920, 1335, 1215);
  lblModeEmploi2.setForeColor(RGB(0, 255, 255));
  lblModeEmploi3.Move(5760, 2520, 3615, 615);
  lblModeEmploi3.setForeColor(RGB(0, 255, 0));
  for (platform::Label* l : {&lblModeEmploi1, &lblModeEmploi2, &lblModeEmploi3}) {
    l->setBackColor(noir);
    platform::setFont(*l, QStringLiteral("Courier New"), 9.75);
  }
  platform::setFont(lblModeEmploi3, QStringLiteral("Courier New"), 12, true);
  lblModeEmploi3.setFontUnderline(true);

  lblAffGroupes.Move(5040, 0, 4455, 6975);
  lblAffGroupes.setBackColor(RGB(128, 255, 128));
  lblAffGroupes.setBorderStyle(1);
  platform::setFont(lblAffGroupes, QStringLiteral("Arial"), 9.75, true);
  lblAffGroupes.setVisible(false);

  lblCmdAccélérer.Move(3120, 6000, 1815, 615);
  lblCmdAccélérer.setBackColor(RGB(0, 0, 128));
  lblCmdAccélérer.setForeColor(RGB(255, 255, 255));
  lblCmdAccélérer.setAlignment(platform::vbCenter);
  platform::setFont(lblCmdAccélérer, QStringLiteral("Arial"), 9.75, true);
  lblCmdAccélérer.setCaption(u("Accélérer l'affichage"));
  lblCmdAccélérer.setVisible(false);

  lstAffMots.Move(0, 600, 5055, 3900);
  lstAffMots.setBackColor(noir);
  lstAffMots.setForeColor(RGB(255, 255, 0));
  lstAffMots.setFontName(QStringLiteral("Courier New"));
  lstAffMots.setVisible(false);

  txtAffPh.Move(0, 0, 9495, 615);
  txtAffPh.setMultiLine(true);
  txtAffPh.setLocked(true);
  txtAffPh.setBackColor(RGB(0, 255, 255));
  txtAffPh.setForeColor(RGB(0, 0, 255));
  platform::setFont(txtAffPh, QStringLiteral("Arial"), 9.75);
  txtAffPh.setVisible(false);

  picRevoirPh.Move(2040, 5760, kRevoirPh.width, kRevoirPh.height);
  picRevoirPh.setBackColor(RGB(0, 0, 128));
  picRevoirPh.setBorderStyle(0);
  picRevoirPh.setVisible(false);
  lblCmdRevoirPh.Move(480, 5040, 1215, 495);
  lblCmdRevoirPh.setCaption(QStringLiteral("Revoir la phrase"));
  lblCmdRevoirPh.setVisible(false);
  // A hidden ruler: remplitLaListe gives it a font size and a caption, and AutoSize turns them
  // into the height of one line. Its font name must stay that of lstAffMots.
  lblBidon.Move(9600, 4320);
  lblBidon.setAutoSize(true);
  lblBidon.setFontName(QStringLiteral("Courier New"));
  lblBidon.setVisible(false);

  lstAffMots.Click = [this] { lstAffMots_Click(); };
  // Zeroing the key cancels it, so that the keyboard does not move the selection and a word is
  // chosen by clicking.
  lstAffMots.KeyDown = [](int& key, int) { key = 0; };
  lstAffMots.KeyPress = [](int& key) { key = 0; };
  lblCmdAccélérer.Click = [this] { lblCmdAccélérer_Click(); };
  lblCmdAccélérer.MouseMove = [this](int, int, double, double) { lblCmdAccélérer.setForeColor(QBColor(12)); };
  picRevoirPh.Click = [this] { lblCmdRevoirPh_Click(); };
  lblCmdRevoirPh.Click = [this] { lblCmdRevoirPh_Click(); };
  picRevoirPh.MouseMove = [this](int, int, double, double) { picRevoirPh.setBorderStyle(1); };
  picRevoirPh.Paint = [this] { common::paintButtonCell(picRevoirPh, kRevoirPh); };
}

void Kerta3::Form_Activate() {
  // Coming back to the window must neither scale the form again nor start
  // the exercise again.
  if (!commence(1))
    return;
  NbMotsPlacés = 0;
  AffModeEmploi();
  AffLigneScore();
  DélaiGroupe = réglageFlash(module().Niveau).DélaiGroupe;
}

void Kerta3::AffModeEmploi() {
  lblModeEmploi1.setCaption(
      u("\n   Je vais afficher une phrase découpée en groupes de mots.\n"
        "   Puis je l'effacerai très vite. Ensuite, j'afficherai les mots de la phrase,\n"
        "       mais dans le désordre.\n"
        "   Tu devras reconstruire la phrase mot par mot.   EXEMPLE :\n\n\n\n"
        "                          : forme la phrase : \n\n\n\n\n"
        "   Si l'affichage te paraît trop lent, tu l'accélèreras en cliquant sur\n"
        "   le bouton prévu à cet effet."));
  lblModeEmploi2.setCaption(QStringLiteral("\n   ciel\n   est\n   Le\n   bleu"));
  lblModeEmploi3.setCaption(QStringLiteral(" Le ciel est bleu."));
  // The example lies over the instructions: no higher than its own lines,
  // so that it hides none of theirs, whatever the font's height on screen.
  for (platform::Label* l : {&lblModeEmploi2, &lblModeEmploi3}) {
    // Lines are one more than the line breaks: the word list has 4 breaks, hence 5 lines.
    // lineSpacing is in pixels and the height in twips; at 16 pixels a line and 15 twips a pixel,
    // that makes 5 * 16 * 15 = 1200.
    const int lignes = int(l->Caption().count(u'\n')) + 1;
    l->setHeight(lignes * QFontMetrics(l->widget()->font()).lineSpacing() * platform::Screen::TwipsPerPixelY());
  }
}

// ---- the step procedure ------------------------------------------------------

void Kerta3::étape() {
  Module& m = module();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblModeEmploi1, &lblModeEmploi2, &lblModeEmploi3, &picSuite})
    c->setVisible(false);
  // The sentence box shrinks to the list's width, as at full width it would run across
  // lblAffGroupes, where the groups are flashed.
  txtAffPh.setWidth(lstAffMots.Width());
  txtAffPh.setText(QString());
  changeListe_ = true;
  lstAffMots.Clear();
  changeListe_ = false;
  ChoixCommencé = 0;
  NbMotsPlacés = 0;

  // Tested before the draw, so that no sentence is drawn once the series has had its number.
  if (m.NbPhFaites >= m.série.NbPhrases) {
    finDeSérie(9, 3);
    return;
  }

  tiragePh(m);
  // Counts sentences begun, not finished: one given up halfway still uses up a place in the
  // series.
  ++m.NbPhFaites;
  AffLigneScore();
  const RéglageFlash r = réglageFlash(m.Niveau);
  // Starting again from the level here cancels any speeding-up done during the previous sentence.
  DélaiGroupe = r.DélaiGroupe;
  Vitesse = m.Niveau;
  lblAffGroupes.setFontSize(r.taillePolice);
  HauteurGroupe = r.HauteurGroupe;
  DécoupePh(m);

  picRevoirPh.setVisible(false);
  // No way back while the flash runs; each path that ends with the form still open must enable the
  // button again.
  picRetour.setEnabled(false);
  if (!flashe())
    return;
  // Comes on top of the last group's own wait, so that group stays for three delays: 9 s at level
  // 1 if the pupil does not speed up. The value is taken before the wait starts.
  const float finale = 2 * DélaiGroupe;
  attente(finale);
  if (!isLoaded())
    return;
  lblAffGroupes.setVisible(false);
  lblCmdAccélérer.setVisible(false);
  picRevoirPh.setVisible(true);
  picRetour.setEnabled(true);
  remplitLaListe();
  txtAffPh.setWidth(lstAffMots.Width());
  txtAffPh.setText(u(" Pour reconstruire la phrase, clique sur ton choix dans la liste ci-dessous."));
  txtAffPh.setVisible(true);
  picRevoirPh.setVisible(true);
  picRetour.setVisible(true);
}

void Kerta3::légendeAccélérer() {
  lblCmdAccélérer.setCaption(u("Accélérer l'affichage (vitesse=") + numberText(Vitesse) + QStringLiteral("/10)"));
}

bool Kerta3::flashe() {
  const PhraseCourante& p = module().phrase;
  légendeAccélérer();
  lblCmdAccélérer.setVisible(true);
  // One line per group: 4 groups at level 1 take 4 * 350 = 1400 twips.
  lblAffGroupes.setHeight(HauteurGroupe * p.NbGroupes);
  lblAffGroupes.setVisible(true);
  QString texte;
  for (int g = 1; g <= p.NbGroupes; ++g) {
    // The text grows, so the groups already shown stay in view above the new one. Groups are
    // numbered from 1.
    texte += QStringLiteral("  > ") + p.GroupesPh[g] + u'\n';
    lblAffGroupes.setCaption(texte);
    // The delay is read again at each turn, so a click on the speed-up button during the flash
    // shortens the waits of the groups that follow.
    attente(DélaiGroupe);
    if (!isLoaded())
      return false;
  }
  return true;
}

void Kerta3::remplitLaListe() {
  const Module& m = module();
  const PhraseCourante& p = m.phrase;
  // The intruders are counted per sentence, under the sentence's number in the series.
  const int n = p.NbMotsPh + m.série.NbIntrus[p.NoPhrase];
  changeListe_ = true;
  lstAffMots.Clear();
  // List rows count from 0 and OrdreMots from 1. The leading blank is needed later: it separates
  // the words in the rebuilt sentence, and ContrôleChoix strips it before comparing.
  for (int i = 0; i < n; ++i)
    lstAffMots.AddItem(u' ' + p.MotsPhrase[p.OrdreMots[i + 1]]);
  changeListe_ = false;
  lstAffMots.setVisible(true);
  // Ten points, or nine beyond 19 entries, times the screen ratio.
  const double taille = 10 * common::RapportX - (n > 19 ? common::RapportX : 0);
  lstAffMots.setFontSize(taille);
  lblBidon.setFontSize(taille + 2);
  lblBidon.setCaption(QStringLiteral("bidon"));
  // As tall as its entries, but never down over the go-back button. Before scaling the room is
  // 5760 - 600 = 5160 twips, so 20 lines of 300 (6000) would be cut to 5160.
  lstAffMots.setHeight(std::min(n * lblBidon.Height(), picRetour.Top() - lstAffMots.Top()));
}

// ---- the pupil's choice --------------------------------------------------------

void Kerta3::lstAffMots_Click() {
  if (changeListe_ || lstAffMots.ListIndex() < 0)
    return;
  // Closed until the choice is judged, so a second click cannot come in between; ContrôleChoix
  // opens it again, or aprèsÉtape once the sentence is complete.
  lstAffMots.setEnabled(false);
  ContrôleChoix();
}

void Kerta3::ContrôleChoix() {
  Module& m = module();
  // Read first, as clearing the selection below loses it.
  const int choix = lstAffMots.ListIndex();
  // The same entry must be able to come again: the selection goes.
  changeListe_ = true;
  lstAffMots.setListIndex(-1);
  changeListe_ = false;
  if (ChoixCommencé == 0)
    txtAffPh.setText(QString());
  const QString entrée = lstAffMots.List(choix);
  // A blank entry is a word already placed; clicking it costs no move.
  if (!entrée.isEmpty()) {
    ChoixCommencé = 1;
    txtAffPh.setWidth(lblAffGroupes.Left() + lblAffGroupes.Width());
    // Raised before the test so that it numbers the word expected. With "Le ciel est bleu." and
    // one word placed, it becomes 2 and " ciel" without its blank is compared with word 2. A wrong
    // choice takes it back down.
    ++NbMotsPlacés;
    ++m.CoupsJoués;
    AffLigneScore();
    // Compared by text and not by position, so when a word occurs twice either of its entries will
    // do.
    if (entrée.mid(1) == m.phrase.MotsPhrase[NbMotsPlacés]) {
      txtAffPh.setText(txtAffPh.Text() + entrée);
      changeListe_ = true;
      // Blanked rather than removed, so that the other words keep their rows.
      lstAffMots.setList(choix, QString());
      changeListe_ = false;
      ++m.CoupsRéussis;
      AffLigneScore();
      if (NbMotsPlacés == m.phrase.NbMotsPh) {
        // The list is left disabled on this path, since no word remains to be placed. The last
        // argument, 2, is the code that réponse recognises.
        PoseQuestion(QStringLiteral("Phrase entière"), 10, QStringLiteral("Veux-tu reconstituer une autre phrase ?"),
                     QStringLiteral("OUI"), true, Placement::Centre, 2);
        return;
      }
    } else {
      ouinon(QStringLiteral("non"));
      --NbMotsPlacés;
      if (!isLoaded())
        return;
    }
  }
  lstAffMots.setEnabled(true);
}

// ---- helps -----------------------------------------------------------------------

void Kerta3::lblCmdAccélérer_Click() {
  // At level 1, clicks give 2.7, 2.4 and so on, and the ninth stops at 0.5. The figure shown is
  // counted apart from the delay: at level 9 a click moves it from 9 to 10 although the delay is
  // already at its floor.
  DélaiGroupe = std::max(DélaiGroupe - 0.3f, 0.5f);
  Vitesse = int16_t(std::min(Vitesse + 1, 10));
  légendeAccélérer();
}

void Kerta3::lblCmdRevoirPh_Click() {
  Module& m = module();
  // Same narrowing as in étape, to uncover the place of the groups; the full width comes back
  // after the flash.
  txtAffPh.setWidth(lstAffMots.Width());
  ++m.NbAides;
  AffLigneScore();
  picRetour.setEnabled(false);
  // Uses the delay as the pupil last left it, and has no extra wait after the last group, unlike
  // the first showing.
  if (!flashe())
    return;
  lblAffGroupes.setVisible(false);
  lblCmdAccélérer.setVisible(false);
  txtAffPh.setWidth(lblAffGroupes.Left() + lblAffGroupes.Width());
  picRetour.setEnabled(true);
}

// ---- the frame's hooks -------------------------------------------------------------

void Kerta3::commandes(bool actives) {
  // Blocking and freeing go through this one list, so a control added here is covered both ways.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picRevoirPh, &lstAffMots, &lblCmdAccélérer})
    c->setEnabled(actives);
}

void Kerta3::BloqueCommandes() { commandes(false); }
void Kerta3::DébloqueCommandes() { commandes(true); }

void Kerta3::aprèsÉtape() {
  // Undoes the disabling left by the click that completed the sentence; the step may also have
  // ended because the form was closed.
  if (isLoaded())
    lstAffMots.setEnabled(true);
}

// Takes away the border that picRevoirPh gets when the pointer moves over it.
void Kerta3::survolFormulaire() { picRevoirPh.setBorderStyle(0); }

// 2 is the code given to PoseQuestion for another sentence, 3 the one given to finDeSérie; they
// must change together.
Réponse Kerta3::réponse(bool oui, int16_t code) const { return réponseCourante(oui, code, 2, 3); }

} // namespace kerta
