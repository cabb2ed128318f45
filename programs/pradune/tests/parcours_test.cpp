// Pradune's road on the real event loop, as a pupil plays it: the program
// starts as the launcher leaves it, with the shipped data files; each screen
// runs its own modal loop, and the pupil only clicks, drags and types
// through the windows, so that the application's filters, Qt's mouse grab
// and the focus take part. Every screen shown passes the form audit.
#define QTEST_QPA_MOUSE_HANDLING
#include "keysandpictures_fixture.h"

#include "cases.h"
#include "pradune2depart.h"
#include "presente.h"
#include "resultats.h"
#include "keysandpictures/clavfou.h"
#include "keysandpictures/clavier.h"
#include "keysandpictures/clavlett.h"
#include "keysandpictures/clavmots.h"
#include "keysandpictures/dominos.h"
#include "keysandpictures/enigmes.h"
#include "keysandpictures/partogen.h"
#include "keysandpictures/puzzle.h"
#include "riddles/carmagiq.h"
#include "riddles/enigmes.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"
#include "pictureseries/fenetres.h"
#include "pictureseries/planche.h"
#include "pictureseries/imagesetmots.h"
#include "pictureseries/labyrinthe.h"
#include "pictureseries/rectoverso.h"
#include "wordseries/motsentas.h"
#include "wordseries/motsfacetrous.h"
#include "wordseries/rizudarodaru.h"

#include "formaudit.h"
#include "platform/keys.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <tuple>

using namespace pradune;
using namespace pradune::test;

namespace {

// ---- the pupil's hands -----------------------------------------------------

QWindow* fenêtre(const platform::Control& c) { return c.widget()->window()->windowHandle(); }
QWindow* fenêtre_(const platform::Control& c) { return fenêtre(c); }
QPoint dansLaFenêtre(const platform::Control& c, QPoint p) {
  return fenêtre(c)->mapFromGlobal(c.widget()->mapToGlobal(p));
}
QPoint centre(const platform::Control& c) { return dansLaFenêtre(c, c.widget()->rect().center()); }

void clic(const platform::Control& c, Qt::MouseButton bouton = Qt::LeftButton) {
  QTest::mouseMove(fenêtre(c), centre(c));
  QTest::mouseClick(fenêtre(c), bouton, {}, centre(c));
}

// Presses on the control, drags it over the target, releases it there and
// moves on a little, as a hand does.
void glisse(const platform::Control& mobile, const platform::Control& cible) {
  QWindow* w = fenêtre(mobile);
  QTest::mouseMove(w, centre(mobile));
  QTest::mousePress(w, Qt::LeftButton, {}, centre(mobile));
  QTest::mouseMove(w, (centre(mobile) + centre(cible)) / 2);
  QTest::mouseMove(w, centre(cible));
  QTest::mouseRelease(w, Qt::LeftButton, {}, centre(cible));
  QTest::mouseMove(w, centre(cible) + QPoint(1, 1));
}

// A key of the keyboard, to the window that has the focus.
void touche(platform::Form& f, Qt::Key k, const QString& texte = {},
            Qt::KeyboardModifiers modifs = Qt::NoModifier) {
  QTest::sendKeyEvent(QTest::Click, f.windowHandle(), k, texte, modifs);
}
void tape(platform::Form& f, const QString& texte) {
  for (QChar c : texte)
    touche(f, Qt::Key(c.toUpper().unicode()), QString(c));
}
void entrée(platform::Form& f) { touche(f, Qt::Key_Return, QStringLiteral("\r")); }
void tapeEtValide(platform::Form& f, const QString& texte) {
  tape(f, texte);
  entrée(f);
}

// The key of the keyboard that gives a key code: the keypad's digits for
// 96 + n, else the first key of the character range that the keyboard maps
// to it.
bool toucheDuCode(platform::Form& f, int code) {
  if (code >= 96 && code <= 105) {
    touche(f, Qt::Key(Qt::Key_0 + code - 96), QString::number(code - 96), Qt::KeypadModifier);
    return true;
  }
  for (int k = Qt::Key_Space; k <= Qt::Key_ydiaeresis; ++k)
    if (platform::virtualKeyCode(k, Qt::NoModifier) == code) {
      touche(f, Qt::Key(k), QString(QChar(k)).toLower());
      return true;
    }
  return false;
}

// The form audit of a screen in a state that its showing does not reach,
// such as its end message; set by the road under way.
std::function<void(platform::Form&, const QString&)> auditeLÉtat;

// ---- what the pupil does on each riddle ------------------------------------

// The riddle found: its message is audited, then SUITE clicked.
void suite(platform::Form& f, const platform::Control& picSuite) {
  auditeLÉtat(f, QStringLiteral("Trouvé"));
  clic(picSuite);
}

void questRép(platform::Form& f) {
  const FicheÉpreuve& e = épreuvesQuestRép()[numéro()];
  tapeEtValide(f, e.RépAttendue.isEmpty() ? QStringLiteral("LEA") : e.RépAttendue);
  suite(f, comme<QuestRép>(f).picSuite);
}

void suiteRép(platform::Form& f) {
  for (const FicheÉpreuve& q : épreuvesSuiteRép()[numéro()].questions) {
    tapeEtValide(f, q.RépAttendue);
    suite(f, comme<SuiteRép>(f).picSuite);
  }
}

void carMagiq(platform::Form& f) {
  tapeEtValide(f, épreuvesCarMagiq()[numéro()].fiche.RépAttendue);
  suite(f, comme<CarMagiq>(f).picSuite);
}

void flèches(platform::Form& f) {
  Fleches& forme = comme<Fleches>(f);
  static const Qt::Key flèche[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left};
  for (const QString& e : QStringList(forme.SuiteAttendue))
    if (e.at(0).isDigit())
      touche(f, flèche[e.toInt() - 1]);
    else
      tape(f, e);
  suite(f, forme.picSuite);
}

void intrus(platform::Form& f) {
  Intrus& forme = comme<Intrus>(f);
  const ÉpreuveIntrus& e = épreuvesIntrus()[numéro()];
  for (int k = 0; k < e.N * e.N && !forme.picSuite.Visible(); ++k)
    if (e.TypeRép == 2 ? k == e.fiche.RépAttendue.toInt()
                       : forme.lblCases(k).Caption() == e.fiche.RépAttendue)
      clic(forme.lblCases(k));
  suite(f, forme.picSuite);
}

// The pupil's name, its letters dragged onto the cells in order.
void final(platform::Form& f) {
  fin& forme = comme<fin>(f);
  const QString nom = QStringLiteral("LEA");
  for (int j = 0; j < nom.size(); ++j)
    for (int i = 0; i < nom.size(); ++i)
      if (forme.lblLett(i).Visible() && forme.lblLett(i).Caption() == nom.mid(j, 1)) {
        glisse(forme.lblLett(i), forme.lblCases(j));
        break;
      }
  suite(f, forme.picSuite);
}

// Each character typed with the first physical key that gives it.
void clavLett(platform::Form& f) {
  for (QChar c : épreuvesClavLett()[numéro()].fiche.RépAttendue)
    for (int code = 0; code < 256; ++code)
      if (const auto t = ToucheDuCode(code);
          t && kLégendeTouches.at(*t) == c && toucheDuCode(f, code))
        break;
  entrée(f);
  suite(f, comme<ClavLett>(f).picSuite);
}

void clavMots(platform::Form& f) {
  ClavMots& forme = comme<ClavMots>(f);
  for (QChar c : épreuvesClavMots()[numéro()].fiche.RépAttendue)
    clic(forme.lblTouche(int(kLégendeTouches.indexOf(c))));
  entrée(f);
  suite(f, forme.picSuite);
}

// The letters shown first are found by trying the keys; the word with the
// keys that type it.
void clavFou(platform::Form& f) {
  ClavFou& forme = comme<ClavFou>(f);
  const ÉpreuveClavFou& e = épreuvesClavFou()[numéro()];
  for (qsizetype m = 0; m + 1 < e.Modèles.size(); ++m) {
    for (int code = 59; code <= 105; ++code)
      if (platform::Chr(forme.TableTouches[code]).toUpper() == e.Modèles[m] &&
          toucheDuCode(f, code))
        break;
    entrée(f);
  }
  for (int code : kToucheDesMots[numéro()])
    toucheDuCode(f, code);
  entrée(f);
  suite(f, forme.picSuite);
}

void partOGén(platform::Form& f) {
  for (const ÉtapePartOGén& étape : épreuvesPartOGén()[numéro()].étapes) {
    tapeEtValide(f, étape.fiche.RépAttendue.toLower());
    suite(f, comme<PartOGén>(f).picSuite);
  }
}

void puzzle(platform::Form& f) {
  Puzzle& forme = comme<Puzzle>(f);
  const ÉpreuvePuzzle& e = épreuvesPuzzle()[numéro()];
  if (e.SansModèle)
    for (int k = 0; k < e.Côté * e.Côté; ++k)
      clic(forme.picChoix(k));
  else
    clic(forme.picChoix(forme.CaseManquante));
  suite(f, forme.picSuite);
}

void dominos(platform::Form& f) {
  for (int cellule : épreuvesDominos()[numéro()].CasesAttendues)
    clic(comme<Dominos>(f).picChoix(cellule));
  suite(f, comme<Dominos>(f).picSuite);
}

// ---- what the pupil does on a series item -----------------------------------


// Each word of the heap whose middle shows is dragged onto its slot, and
// rewritten when the text asks for it, until the text is finished.
void motsEnTas(platform::Form& f) {
  MotsEnTas& forme = comme<MotsEnTas>(f);
  clic(forme.lblGo);
  for (bool placé = true; placé && !forme.imaSuite.Visible();) {
    placé = false;
    for (int k = 0; k < forme.lblMot.Count() && !forme.imaSuite.Visible(); ++k) {
      platform::Label& mot = forme.lblMot(k);
      if (!mot.Visible() || sousLeCentre(mot) != &mot)
        continue;
      glisse(mot, forme.lbl2Mot(k));
      placé = true;
      if (forme.fraEcrireMot.Visible()) {
        clic(forme.txtEcrireMot);
        tapeEtValide(f, forme.lbl2Mot(k).Caption().trimmed());
      }
    }
  }
  auditeLÉtat(f, QStringLiteral("Fin"));
  clic(forme.imaSuite);
}

// The pupil leaves the item through the stop picture.
void arrête(platform::Form& f) { clic(comme<CadreSérie>(f).imaStop); }

// Each window of the scene is clicked in its middle, then the next picture.
void fenêtres(platform::Form& f) {
  Fenêtres& forme = comme<Fenêtres>(f);
  for (const BlocFenêtres::Fenêtre& fenêtre : forme.bloc().fenêtres) {
    const QPointF milieu = planche::enTwips(fenêtre.zone).center();
    const QPoint p = dansLaFenêtre(forme.picImage, QPoint(int(milieu.x() / platform::Screen::TwipsPerPixelX()),
                                                         int(milieu.y() / platform::Screen::TwipsPerPixelY())));
    QTest::mouseMove(fenêtre_(forme.picImage), p);
    QTest::mouseClick(fenêtre_(forme.picImage), Qt::LeftButton, {}, p);
  }
  auditeLÉtat(f, QStringLiteral("Fin"));
  clic(forme.imaSuite);
}

// The pictures that must end on their back are turned, the answer given,
// the explanations read when the item has some, then the next picture.
void rectoVerso(platform::Form& f) {
  RectoVerso& forme = comme<RectoVerso>(f);
  for (int i = 0; i < forme.bloc().NImages; ++i)
    if (forme.bloc().ARetourner[i] == 1)
      clic(forme.picPions[i]);
  clic(forme.imaOk);
  auditeLÉtat(f, QStringLiteral("Juste"));
  if (forme.imaPlusInfos.Visible()) {
    clic(forme.imaPlusInfos);
    auditeLÉtat(f, QStringLiteral("Explications"));
  }
  clic(forme.imaSuite);
}

// Each scattered piece is dragged onto its empty cell; the finished
// picture's OK leaves.
void imagesEtMots(platform::Form& f) {
  ImagesEtMots& forme = comme<ImagesEtMots>(f);
  for (int k = 0; k < forme.bloc().N(); ++k)
    glisse(forme.picImaMél[k], forme.picVide[k]);
  auditeLÉtat(f, QStringLiteral("Reconstituée"));
  clic(forme.imaPhase2OK);
}

// The mask is laid, turned or turned over until its holes can show the
// word somewhere, moved there with the arrow keys and checked; the word is
// typed when asked for, then the next picture.
void motsFaceTrous(platform::Form& f) {
  MotsFaceTrous& forme = comme<MotsFaceTrous>(f);
  const BlocTrous& b = forme.bloc();
  clic(forme.picBoutons(0));
  const bool carré = b.NColCache == b.NLigCache;
  int trouvée = -1;
  for (int essai = 0; essai < 8 && trouvée < 0; ++essai) {
    for (int o = 0; o < b.NColonnes * b.NLignes && trouvée < 0; ++o)
      if (o % b.NColonnes + b.NColCache <= b.NColonnes && o / b.NColonnes + b.NLigCache <= b.NLignes &&
          trous::lettresVues(b, forme.motif(), o) == b.MotAttendu)
        trouvée = o;
    if (trouvée < 0)
      clic(forme.picBoutons(carré && essai % 4 != 3 ? 5 : 6));
  }
  ASSERT_GE(trouvée, 0) << "no place of the mask shows " << b.MotAttendu.toStdString();
  while (forme.origine() % b.NColonnes < trouvée % b.NColonnes)
    touche(f, Qt::Key_Right);
  while (forme.origine() / b.NColonnes < trouvée / b.NColonnes)
    touche(f, Qt::Key_Down);
  clic(forme.imaVoir);
  if (forme.txtRép.Visible()) {
    clic(forme.txtRép);
    tapeEtValide(f, b.MotAttendu);
  }
  auditeLÉtat(f, QStringLiteral("Fin"));
  clic(forme.imaSuite);
}

// The arrow keys of a path, found by a search over the maze's own walls
// from where the pawn stands to the cell: only openings are crossed, so
// the pawn never bumps. The maze is left standing at the cell.
std::vector<int> chemin(Dédale& dédale, QPoint but) {
  struct Étape {
    Dédale là;
    std::vector<int> touches;
  };
  const auto clé = [](const Dédale& d) { return std::tuple(d.pion().x(), d.pion().y(), d.côtéEntrée()); };
  std::set<std::tuple<int, int, int16_t>> vus{clé(dédale)};
  std::queue<Étape> àVoir;
  àVoir.push({dédale, {}});
  while (!àVoir.empty()) {
    Étape é = std::move(àVoir.front());
    àVoir.pop();
    if (é.là.pion() == but) {
      dédale = é.là;
      return é.touches;
    }
    for (int code = platform::vbKeyLeft; code <= platform::vbKeyDown; ++code) {
      Étape suivante = é;
      if (suivante.là.touche(code).pas != Dédale::Pas::Avancé || !vus.insert(clé(suivante.là)).second)
        continue;
      suivante.touches.push_back(code);
      àVoir.push(std::move(suivante));
    }
  }
  ADD_FAILURE() << "no path to (" << but.x() << ", " << but.y() << ")";
  return {};
}

// To a cell where the pawn already stands (a second letter there): one
// step out, then back.
std::vector<int> cheminPourRevenir(Dédale& dédale, QPoint but) {
  if (dédale.pion() != but)
    return chemin(dédale, but);
  for (int code = platform::vbKeyLeft; code <= platform::vbKeyDown; ++code)
    if (Dédale essai = dédale; essai.touche(code).pas == Dédale::Pas::Avancé) {
      dédale = essai;
      std::vector<int> touches{code};
      for (int retour : chemin(dédale, but))
        touches.push_back(retour);
      return touches;
    }
  ADD_FAILURE() << "the pawn cannot move";
  return {};
}

// The pawn is walked to the exit with the arrow keys, in the exit pass by
// way of each letter of the password, which is then typed; the next picture
// scores the maze, and leaves.
void labyrinthe(platform::Form& f) {
  Labyrinthe& forme = comme<Labyrinthe>(f);
  const BlocLaby& b = forme.bloc();
  std::vector<QPoint> buts;
  if (!forme.exploration())
    buts = b.lettres;
  buts.push_back(forme.dédale().sortie());
  static const std::map<int, Qt::Key> flèche{{platform::vbKeyLeft, Qt::Key_Left},
                                             {platform::vbKeyUp, Qt::Key_Up},
                                             {platform::vbKeyRight, Qt::Key_Right},
                                             {platform::vbKeyDown, Qt::Key_Down}};
  Dédale pion = forme.dédale();
  for (QPoint but : buts) {
    Dédale avant = pion;
    for (int code : cheminPourRevenir(pion, but)) {
      avant.touche(code);
      touche(f, flèche.at(code));
      if (forme.dédale().pion() != avant.pion()) {
        ADD_FAILURE() << "the pawn did not follow the key " << code;
        return;
      }
    }
  }
  if (!forme.exploration()) {
    auditeLÉtat(f, QStringLiteral("MotDePasse"));
    tapeEtValide(f, b.MotPasse);
    auditeLÉtat(f, QStringLiteral("BarrièreLevée"));
    clic(forme.imaSuite);
  }
  auditeLÉtat(f, QStringLiteral("Fin"));
  clic(forme.imaSuite);
}

// The second stage: each word that is not given is clicked until it has
// the title's colour (left button) and its size (right button).
void secondeÉtape(Rizudarodaru& forme) {
  const BlocTexte& b = forme.bloc();
  const bool couleur = b.NiveauTexte != 3, taille = b.NiveauTexte != 2;
  for (int i = 0; i < b.P(); ++i) {
    if (b.CodeMot[i] == -1)
      continue;
    const platform::Label& mot = forme.lblJeu2(i);
    for (int k = 0; k < 20 && couleur && b.CouleurMot[i] != b.CouleurTitre; ++k)
      clic(mot);
    for (int k = 0; k < 20 && taille && b.TailleMot[i] != forme.TailleTitre(); ++k) {
      EXPECT_EQ(sousLeCentre(mot), &mot) << "label " << i;
      clic(mot, Qt::RightButton);
    }
  }
  EXPECT_EQ(forme.Etat(), Rizudarodaru::Jeu2Réussi);
  auditeLÉtat(forme, QStringLiteral("Jeu2"));
}

// Each gap is filled as the text asks: a heap word is clicked, which picks
// it up, and its gap clicked, which drops it there; the word of a gap
// without a label is typed into the box that a click on the gap opens.
// Then the end animation, and the next picture leaves.
void rizudarodaru(platform::Form& f) {
  Rizudarodaru& forme = comme<Rizudarodaru>(f);
  const BlocTexte& b = forme.bloc();
  for (int g = 0; g < b.P() && forme.Etat() == Rizudarodaru::Jeu; ++g)
    switch (texte::rôle(b.CodeMot[g])) {
      case texte::Rôle::ÀPlacer: {
        const auto montré = [&](int w) {
          const platform::Label& l = forme.lblMots(w);
          return l.Visible() && sousLeCentre(l) == &l;
        };
        int mot = montré(g) ? g : -1;
        for (int w = 0; mot < 0 && w < b.Mots.size(); ++w)
          if (texte::convient(b, w, g) && montré(w))
            mot = w;
        if (mot < 0) {
          ADD_FAILURE() << "no word of the heap that fits gap " << g << " shows";
          return;
        }
        clic(forme.lblMots(mot));
        clic(forme.picA(g));
        break;
      }
      case texte::Rôle::ÀÉcrire:
        clic(forme.picA(g));
        tapeEtValide(f, b.Mots[g]);
        break;
      default:
        break;
    }
  EXPECT_EQ(forme.NbTrouvés(), b.NbATrouver);
  auditeLÉtat(f, QStringLiteral("Bravo"));
  clic(forme.imaSuite);
  if (b.NiveauTexte > 1)
    secondeÉtape(forme);
  auditeLÉtat(f, QStringLiteral("Fini"));
  clic(forme.imaSuite);
}

const std::map<QString, std::function<void(platform::Form&)>> kTrouve{
    {QStringLiteral("QuestRép"), questRép}, {QStringLiteral("SuiteRép"), suiteRép},
    {QStringLiteral("CarMagiq"), carMagiq}, {QStringLiteral("Fleches"), flèches},
    {QStringLiteral("Intrus"), intrus},     {QStringLiteral("fin"), final},
    {QStringLiteral("ClavLett"), clavLett}, {QStringLiteral("ClavMots"), clavMots},
    {QStringLiteral("ClavFou"), clavFou},   {QStringLiteral("PartOGén"), partOGén},
    {QStringLiteral("Puzzle"), puzzle},     {QStringLiteral("Dominos"), dominos},
};

// ---- the road --------------------------------------------------------------

// A message box shown over the screens, found as the pupil sees it.
QMessageBox* boîteMontrée() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
      return b;
  return nullptr;
}

// The screen on top once it waits for the pupil: the modal one when its
// start (and the animation it may hold) is over, else the title screen.
platform::Form* écranDuDessus(platform::Form* accueil) {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    auto* f = dynamic_cast<platform::Form*>(modal);
    return f && f->waitsModally() ? f : nullptr;
  }
  return accueil && accueil->isVisible() ? accueil : nullptr;
}

class Parcours : public PraduneTest {
protected:
  void SetUp() override {
    PraduneTest::SetUp();
    copieLesFichiersLivrés();
    // The pupil answers the boxes herself.
    boxes_.reset();
    platform::Screen::set(19200, 15360, 15);
    auditeLÉtat = [this](platform::Form& f, const QString& état) { audite(f, état); };
  }

  void TearDown() override {
    auditeLÉtat = nullptr;
    PraduneTest::TearDown();
  }

  // Starts the program as the launcher leaves it and lets the pupil act on
  // each screen that comes on top, until she is back on the title screen
  // with nothing more to do. The screens' names in the order of their
  // first showing.
  void joue(std::function<bool(platform::Form&)> agit, int secondes) {
    platform::Clipboard::SetText(recordDuLanceur());
    accueil_ = std::make_unique<Pradune1>();
    accueil_->Show();
    QEventLoop boucle;
    QElapsedTimer montre;
    montre.start();
    platform::Form* agi = nullptr;
    bool bloqué = false;   // the screen an action runs on, until it returns or gives way
    QTimer pas;
    pas.setInterval(2);
    QObject::connect(&pas, &QTimer::timeout, [&] {
      platform::Form* dessus = écranDuDessus(accueil_.get());
      if (montre.elapsed() > secondes * 1000) {
        // Every screen closes, so that their loops end.
        if (!bloqué)
          ADD_FAILURE() << "the road is stuck on "
                        << (dessus ? dessus->Name().toStdString() : "no screen");
        bloqué = true;
        if (dessus && dessus != accueil_.get())
          dessus->Unload();
        else
          boucle.quit();
        return;
      }
      // A box is answered with a click on its default button, once.
      if (QMessageBox* boîte = boîteMontrée()) {
        if (boîte != boîteVue_) {
          boîteVue_ = boîte;
          boîtes_.push_back(boîte->text());
          QTimer::singleShot(0, &boucle, [boîte] {
            if (boîteMontrée() != boîte)
              return;
            QAbstractButton* bouton = boîte->defaultButton();
            if (!bouton)
              bouton = boîte->buttons().value(0);
            QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
          });
        }
        return;
      }
      boîteVue_ = nullptr;
      if (!dessus || dessus == agi)
        return;
      audite(*dessus);
      agi = dessus;
      // Bound to the loop: a call still pending when the road ends is dropped.
      QTimer::singleShot(0, &boucle, [&, dessus] {
        if (écranDuDessus(accueil_.get()) != dessus)
          return;
        if (!agit(*dessus))
          boucle.quit();
        agi = nullptr;
      });
    });
    pas.start();
    boucle.exec();
  }

  // The form audit of each screen at each of its showings, and in the
  // states the road names: a later item shows texts that the first one
  // hides.
  void audite(platform::Form& f, const QString& état = {}) {
    const QString nom = f.Name();
    const int fois = état.isEmpty() ? ++montrés_[nom] : montrés_[nom];
    // Drawn as the pupil sees it (some screens place controls as they
    // paint); PARCOURS_IMAGES names a folder that keeps the pictures.
    const QPixmap vue = f.grab();
    if (qEnvironmentVariableIsSet("PARCOURS_IMAGES"))
      vue.save(qEnvironmentVariable("PARCOURS_IMAGES") + "/" + nom + QString::number(fois) + état +
               ".png");
    const QString nomDansLÉtat = nom + QLatin1Char('/') + état;
    std::vector<testing_support::AuditException> exceptions =
        exceptions_.count(nomDansLÉtat) ? exceptions_[nomDansLÉtat] : exceptions_[nom];
    // The maze counts credits in its exit pass only.
    if (const auto* l = dynamic_cast<const Labyrinthe*>(&f); l && !l->exploration())
      exceptions.push_back(jauge_);
    EXPECT_EQ(testing_support::auditForm(f, exceptions), testing_support::AuditFindings{})
        << nom.toStdString() << " " << état.toStdString();
  }

  // The board from the current case up to the case of each limit (board
  // cases played, from the start), each time in a visit of its own from the
  // title screen and back to it.
  std::function<bool(platform::Form&)> plateau(std::vector<int> jusquÀ) {
    return [this, jusquÀ, tour = std::size_t(0)](platform::Form& f) mutable {
      const QString nom = f.Name();
      const bool encore = tour < jusquÀ.size() && module().NoJeu < jusquÀ[tour];
      if (nom == "Pradune1") {
        if (tour == jusquÀ.size())
          return false;
        clic(accueil_->picVersTravail);
      } else if (nom == "Pradune2Départ") {
        if (encore)
          clic(comme<Pradune2Départ>(f).picBouton(3));
        else {
          ++tour;
          clic(comme<Pradune2Départ>(f).imaStop);
        }
      } else if (nom == "Présente") {
        Présente& p = comme<Présente>(f);
        encore ? clic(p.lblCases[module().NoJeu]) : clic(p.imaRetour);
      } else if (nom == "Résultats") {
        Résultats& r = comme<Résultats>(f);
        encore ? clic(r.lblCmdAutrTx) : clic(r.lblRetAccueil);
      } else if (const auto trouve = kTrouve.find(nom); trouve != kTrouve.end()) {
        joués_.push_back(module().NoJeu + 1);
        trouve->second(f);
      } else {
        ADD_FAILURE() << "no road on " << nom.toStdString();
        return false;
      }
      return true;
    };
  }

  // The series of that menu button, one item at each of `visites` visits
  // from the title screen.
  std::function<bool(platform::Form&)> série(int bouton, int visites,
                                             std::function<void(platform::Form&)> trouve) {
    return [this, bouton, visites, trouve, faites = 0, joué = false](platform::Form& f) mutable {
      const QString nom = f.Name();
      if (nom == "Pradune1") {
        if (faites == visites)
          return false;
        joué = false;
        clic(accueil_->picVersTravail);
      } else if (nom == "Pradune2Départ") {
        if (!joué)
          clic(comme<Pradune2Départ>(f).picBouton(bouton));
        else {
          ++faites;
          clic(comme<Pradune2Départ>(f).imaStop);
        }
      } else {
        joué = true;
        trouve(f);
      }
      return true;
    };
  }

  std::map<QString, int> montrés_;
  QMessageBox* boîteVue_ = nullptr;
  QStringList boîtes_;   // the texts of the boxes answered, in order
  // What the screens' design means to cut or to cover, by screen, or by
  // screen and state where a state differs.
  const testing_support::AuditException jauge_{
      QStringLiteral("lblCrédits"),
      QStringLiteral("a gauge of 100 rows sharing the height above the stop button: its "
                     "numbers are smaller than their rows by design")};
  std::map<QString, std::vector<testing_support::AuditException>> exceptions_{
      {QStringLiteral("Fenêtres"), {jauge_}},
      {QStringLiteral("RectoVerso"), {jauge_}},
      {QStringLiteral("ImagesEtMots"), {jauge_}},
      {QStringLiteral("MotsFaceTrous"), {jauge_}},
      {QStringLiteral("MotsEnTas"),
       {jauge_,
        {QStringLiteral("lbl2Mot"),
         QStringLiteral("a slot is a box narrower than its word, which it hides until placed")}}},
      {QStringLiteral("MotsEnTas/Fin"), {jauge_}},
  };
  std::vector<int> joués_;   // the board cases played, from 1
};

// The first 54 cases hold a riddle of each of the twelve kinds (case 34 is
// the first word-of-a-picture riddle); the pupil plays them in two visits,
// back on the title screen between, and each found case moves the board on.
TEST_F(Parcours, TheBoardIsPlayedInTwoVisitsThroughItsScreens) {
  joue(plateau({30, 55}), 120);
  EXPECT_EQ(module().NoJeu, 55);
  EXPECT_EQ(module().Points, 550);
  std::vector<int> attendus(55);
  std::iota(attendus.begin(), attendus.end(), 1);
  EXPECT_EQ(joués_, attendus);
  EXPECT_TRUE(read("CM1/LEA.res").contains("PRADUNE"));
}

// The heaped words are dragged one by one onto their slots: the first two
// texts, each in a visit of its own.
TEST_F(Parcours, TwoTextsOfHeapedWordsAreRebuiltByDragging) {
  joue(série(4, 2, motsEnTas), 120);
  EXPECT_EQ(progrès::prochainJeu(module().départ.ChaîneProgrès, 22), 3);
}

// Rizudarodaru from its fifth text, in visits of their own: the second
// stage of each level (colours, sizes, then both) is played through its
// labels, and a text of level 1 between.
TEST_F(Parcours, TheSecondStagesOfRizudarodaruArePlayedThroughTheirLabels) {
  QString item = progrès::parDéfaut();
  item[progrès::débutSérie(6) - 1] = QChar(64 + 5);
  write("CM1/LEA.res", avecPradune(item));
  joue(série(7, 4, rizudarodaru), 120);
  EXPECT_EQ(montrés_[QStringLiteral("Rizudarodaru")], 4);
  EXPECT_EQ(progrès::prochainJeu(module().départ.ChaîneProgrès, 34), 9);
}

// The other series from the series menu, each in visits of its own, their
// opening prompts answered on the boxes themselves: the first item of each
// is found, which moves the series on; the maze takes two visits, its
// exploration, then its exit with the password's letters picked up on the
// way. Each visit ends back on the menu.
TEST_F(Parcours, TheOtherSeriesOpenOnTheirFirstItemFromTheMenu) {
  const std::vector<std::tuple<int, QString, int, std::function<void(platform::Form&)>>> séries{
      {0, QStringLiteral("Fenêtres"), 1, fenêtres},
      {1, QStringLiteral("RectoVerso"), 1, rectoVerso},
      {2, QStringLiteral("ImagesEtMots"), 1, imagesEtMots},
      {5, QStringLiteral("MotsFaceTrous"), 1, motsFaceTrous},
      {6, QStringLiteral("Labyrinthe"), 2, labyrinthe},
      {7, QStringLiteral("Rizudarodaru"), 1, rizudarodaru}};
  for (const auto& [bouton, nom, visites, trouve] : séries) {
    montrés_.clear();
    joue(série(bouton, visites, trouve), 60);
    EXPECT_EQ(montrés_[nom], visites) << nom.toStdString();
    EXPECT_GE(montrés_[QStringLiteral("Pradune2Départ")], 2 * visites) << nom.toStdString();
  }
  const auto départ = [](const char* série, const char* crédit, const char* jeu) {
    return QString::fromUtf8("Tu vas commencer <%1>.\n\nJe te donne un crédit de  %2 points.\n\n"
                             "ATTENTION : si tu épuises ce crédit, il faudra recommencer <%3> "
                             "depuis le début.")
        .arg(QString::fromUtf8(série), QString::fromUtf8(crédit), QString::fromUtf8(jeu));
  };
  EXPECT_EQ(boîtes_,
            (QStringList{départ("Fenêtres", "20", "Fenêtres"),
                         départ("Recto Verso", "20", "Recto Verso"),
                         départ("Images et Mots", "20", "Images et mots"),
                         départ("Mots en face des trous", "50", "Mots en face des trous"),
                         QString::fromUtf8("Tu vas commencer <Labyrinthe> qui contient 35 jeux.\n\n"
                                           "Chaque labyrinthe te sera présenté 2 fois :\n\n"
                                           "- une première fois pour l'explorer, sans en sortir,\n\n"
                                           "- une seconde fois pour vraiment en sortir."),
                         QString::fromUtf8("Tu as commencé <Labyrinthe>.\n\n"
                                           "Le labyrinthe que tu as exploré va être présenté une "
                                           "2ème fois :\n\nCette fois, il faudra vraiment en sortir."),
                         QString::fromUtf8("Tu vas commencer <Rizudarodaru> qui contient 35 jeux.\n\n")}));
  // The items found move their series on.
  const QString& progrès = module().départ.ChaîneProgrès;
  EXPECT_EQ(progrès::prochainJeu(progrès, 10), 2);
  EXPECT_EQ(progrès::prochainJeu(progrès, 14), 2);
  EXPECT_EQ(progrès::prochainJeu(progrès, 18), 2);
  EXPECT_EQ(progrès::prochainJeu(progrès, 26), 2);
  EXPECT_EQ(progrès::prochainJeu(progrès, 30), 2);
  EXPECT_EQ(progrès::prochainJeu(progrès, 34), 2);
}

// The whole board, as a child plays it from the first case to the last
// in one visit: every case is found through what the screen shows.
TEST_F(Parcours, TheWholeBoardIsPlayedToTheEnd) {
  joue(plateau({kNbCases}), 240);
  EXPECT_EQ(module().NoJeu, kNbCases);
  EXPECT_EQ(joués_.size(), std::size_t(kNbCases));
  EXPECT_EQ(module().Points, 10 * kNbCases);
}

} // namespace
