/*
 * Runs the opening screen: it signs the pupil in, shows the work the teacher's settings allow, and
 * leads to the exercises, the information screens and the teacher's area. Form_Load runs start_,
 * then montreFace writes the captions and montreVisage picks the tense list or the pupil's label.
 * A click on work fills fields of the module such as TempsChoisi or ExPersoChoisi, names the next
 * screen with ensuiteMontre and calls enchaîneLesÉcrans, which redraws the face afterwards.
 * ouvreSection has to succeed before a supplied exercise starts, since it loads the pupil's
 * letters.
 */
#include "vazuriz1.h"

#include "exercicecree.h"
#include "resultatsperso.h"
#include "travailperso.h"

#include "choixex.h"
#include "choixprof.h"
#include "donnees.h"
#include "infos.h"
#include "module.h"
#include "pourenseign.h"
#include "travail.h"

#include "common/codebox.h"
#include "common/routines.h"
#include "common/ecrans.h"
#include "common/fondicones.h"
#include "common/programmes.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "common/titlescreen.h"
#include "items/vaziruv.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "trouvetemps/ostrevi.h"

namespace present {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;
using namespace platform::colours;

constexpr common::SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr common::SheetCell kIcone2{4335, 4260, 1485, 1320};

// Paired by index with kNumérosSujets, so the two tables must keep the same length and order: the
// fifth entry, about printing, opens topic 6 and the sixth opens topic 5. The "&" marks the access
// key.
const char* const kSujets[] = {"Les &verbes étudiés",   "&Choix des verbes",
                               "&Organisation du travail", "&Traitement des erreurs",
                               "&Impression de fiches de travail  ", "&Résultats des élèves"};
// The topic of each entry, in menu order.
constexpr int16_t kNumérosSujets[] = {1, 2, 3, 4, 6, 5};

// The key and the default item are those that ouvreSection and SupprimeRésultats use, so all of
// them work on the same section. That section is not looked for at the start: ouvreSection does it
// when the pupil sets off for a supplied exercise.
common::ProgramIdentity identité() {
  return {.key = QString::fromUtf8(kClé),
          .defaultItem = items::vaziruv::nouveau(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

QString motConcours() {
  return QString::fromUtf8(common::programmeNommé(QStringLiteral("Dozozor"))->motConcours);
}

QString invitation(const QString& nom) {
  return QStringLiteral("    ") + nom + QStringLiteral(", clique ici...    ");
}

} // namespace

Vazuriz1::Vazuriz1()
    : platform::Form(QStringLiteral("vazuriz1")),
      concours(this, module().concours),
      leave(this, module().départ, {.retourEx = {240, 3120}, .retDéb = {240, 4560}, .quitter = {240, 5400}},
            common::LeaveOptions{.greeting = nullptr, .hidesGreeting = false, .onAsk = [this](int16_t) {
                                   // The question about leaving takes the place of both choices;
                                   // montreVisage brings back the right one when the answer is no.
                                   fraChoiTemp.setVisible(false);
                                   lblCmdVersTravail.setVisible(false);
                                 }}),
      start_(*this, module().départ, identité(),
             {.greeting = nullptr,
              .readProgramSettings = [this] { litCatalogue(); },
              .readTeacherChoices = [](const QString& dossier) { ChargeChoixProf(dossier, module().choix); },
              .openTeacherArea = [](const QString&) { PourEnseign::ouvre(); }}) {
  module().accueil = this;
  dessine();
  relieÉvénements();
}

Vazuriz1::~Vazuriz1() {
  // The pointer is cleared only if it is still this form's, so a form created since keeps its own.
  if (module().accueil == this)
    module().accueil = nullptr;
}

// Sets places, fonts and colours once; what depends on the pupil or the settings is left to
// montreFace, and the place of the exercise list to choixExPerso.
void Vazuriz1::dessine() {
  setCaption(QStringLiteral("VAZIRUV - 1 - Accueil"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  shpRectangle.Move(120, 0, 9375, 2775);
  shpRectangle.setVisible(false);
  lblTypeTravail.Move(800, 120, 8015, 495);
  lblTitre.Move(1800, 600, 6015, 1455);
  lblSousTitre.Move(1800, 2040, 6015, 615);
  for (platform::Label* l : {&lblTypeTravail, &lblTitre, &lblSousTitre}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(vbYellow);
    l->setForeColor(vbBlue);
    platform::setFont(*l, QStringLiteral("Arial"), 9.75, true);
  }
  lblTitre.setCaption(QStringLiteral("VAZIRUV"));
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 54, false, true);
  lblTitre.setForeColor(vbRed);

  picIcone.Move(240, 600);
  picIcone2.Move(7920, 600);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->setBackColor(vbCyan);
    p->AutoRedraw = true;
  }

  fraChoiTemp.Move(2280, 2880, 5055, 2295);
  fraChoiTemp.setCaption(u("Ostrevi veux-tu étudier ?"));
  platform::setFont(fraChoiTemp, QStringLiteral("Arial"), 9.75, true);
  fraChoiTemp.setBackColor(QBColor(1));
  fraChoiTemp.setForeColor(vbWhite);
  lstChoiTemp.Move(1080, 360, 2895, 1815);
  platform::setFont(lstChoiTemp, QStringLiteral("Arial"), 12, true);
  // Entries follow kTemps, and lstChoiTemp_Click uses the chosen row as an index into it.
  for (const QString& t : kTemps)
    lstChoiTemp.AddItem(t);

  lblCmdVersTravail.setAutoSize(true);
  platform::setFont(lblCmdVersTravail, QStringLiteral("Times New Roman"), 24, true, true);
  lblCmdVersTravail.setForeColor(vbWhite);
  lblCmdVersTravail.setBackColor(vbBlue);
  lblCmdVersTravail.setCaption(QStringLiteral("Label1"));
  lblCmdVersTravail.setVisible(false);

  // The find-the-tense game's entry is laid out but never shown here: the
  // find-the-tense program offers the game.
  fraOstrevi.Move(2280, 5280, 5055, 735);
  fraOstrevi.setCaption(QStringLiteral("Nouveau"));
  fraOstrevi.setVisible(false);
  fraChoixExPerso.setVisible(false);
  platform::setFont(fraChoixExPerso, QStringLiteral("Arial"), 9.75, true);
  platform::setFont(lstChoixExPerso, QStringLiteral("Arial"), 8.25);
  lstChoixExPerso.setColumns(3);
  lblOstrevi.Move(240, 240, 3015, 375);
  lblOstrevi.setCaption(QStringLiteral("Ostrevi"));
  imaInfoOstrevi.Move(3480, 240, 375, 375);

  fraCodS.Move(2280, 3000, 5055, 975);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  platform::setFont(fraCodS, QStringLiteral("Arial"), 8.25, true);
  fraCodS.setBackColor(vbYellow);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1560, 360, 1935, 375);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));

  leave.FraConfirme.setBackColor(RGB(255, 192, 128));

  lblVersion.Move(5520, 6600, 3975, 255);
  lblVersion.setAlignment(platform::vbRightJustify);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25);
  lblVersion.setForeColor(RGB(128, 128, 128));
  lblVersion.setBackColor(vbCyan);

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  for (int i = 0; i < 6; ++i)
    mnuSujet(i).setCaption(u(kSujets[i]));
  mnuPourEnseign.setCaption(u("&Paramètres/Création d'ex/Impression"));
}

void Vazuriz1::relieÉvénements() {
  // NON gives back the face the question covered.
  leave.cmdQuitNon.Click = [this] {
    leave.cancel();
    montreVisage();
  };
  lstChoiTemp.Click = [this] { lstChoiTemp_Click(); };
  // Both key events are swallowed, so the list is worked with the mouse; a click in it sets off
  // for the exercises at once.
  lstChoiTemp.KeyDown = [](int& key, int) { key = 0; };
  lstChoiTemp.KeyPress = [](int& key) { key = 0; };
  lstChoiTemp.MouseMove = [this](int, int, double, double) { fraChoiTemp.setBackColor(QBColor(12)); };
  fraChoiTemp.MouseMove = [this](int, int, double, double) { fraChoiTemp.setBackColor(QBColor(12)); };
  lblCmdVersTravail.Click = [this] { lblCmdVersTravail_Click(); };
  lstChoixExPerso.Click = [this] { lstChoixExPerso_Click(); };
  fraChoixExPerso.Click = [this] { fraChoixExPerso.setVisible(false); };
  lblCmdVersTravail.MouseMove = [this](int, int, double, double) {
    lblCmdVersTravail.setBorderStyle(1);
    lblCmdVersTravail.setForeColor(QBColor(10));
  };
  lblOstrevi.Click = [this] { lblOstrevi_Click(); };
  imaInfoOstrevi.Click = [] {
    platform::MsgBox(u("Ce module est indépendant du reste du logiciel.\n\nIl demande de reconnaître le temps "
                       "d'un verbe.\n\nIl est proposé avec 13 niveaux de difficulté."),
                     platform::vbInformation, QStringLiteral("Ostrevi"));
  };
  txtEcrisCode.KeyPress = [this](int& key) { txtEcrisCode_KeyPress(key); };
  for (int i = 0; i < 6; ++i)
    mnuSujet(i).Click = [this, i] { mnuSujet_Click(kNumérosSujets[i]); };
  mnuPourEnseign.Click = [this] { mnuPourEnseign_Click(); };
}

// ---- start -------------------------------------------------------------------

void Vazuriz1::Form_Load() {
  // Stopped ends the program and Pupil goes on to the face; with another outcome the method
  // returns before writing a face, as there is no pupil to greet.
  const common::StartOutcome issue = start_.run();
  if (issue == common::StartOutcome::Stopped) {
    // Without its settings or its catalogue the program cannot serve a pupil.
    platform::MsgBox(u("Un fichier du logiciel est absent ou abîmé (systeme.gen ou systeme.pre).\n\n"
                       "Le logiciel ne peut pas démarrer."),
                     platform::vbCritical, QString::fromUtf8(kTitreDépartImpossible));
    Unload();
    platform::EndProgram();
    return;
  }
  if (issue != common::StartOutcome::Pupil)
    return;
  Module& m = module();
  fraChoiTemp.setCaption(m.NomElève() + u(", quel temps veux-tu étudier?"));
  montreFace();
  if (m.choix.ModeExercices == 0)
    entreAuConcours();
}

// The catalogue must be there; the version line.
void Vazuriz1::litCatalogue() {
  // Opening is the whole test: nothing is read, and a catalogue that cannot be opened throws out
  // of this method to start_, which called it.
  platform::TextFile f(kCatalogue, platform::TextFile::Mode::Input);
  lblVersion.setCaption(QStringLiteral("Version du 27 décembre 2026"));
}

void Vazuriz1::montreVisage() {
  const ChoixProfVazuriz& c = module().choix;
  // The list shows only for supplied exercises with no tense imposed: TempsImposé 0 is outside 1
  // to kNbTemps and shows it, while 2 hides it and shows the label. One of the two, not both, is
  // up after a call.
  const bool listeDesTemps = c.ModeExercices == 0 && (c.TempsImposé < 1 || c.TempsImposé > kNbTemps);
  fraChoiTemp.setVisible(listeDesTemps);
  lblCmdVersTravail.setVisible(!listeDesTemps);
}

void Vazuriz1::montreFace() {
  Module& m = module();
  const ChoixProfVazuriz& c = m.choix;
  // The caption comes before the Move, because the label's width follows the pupil's name and
  // centring needs the new width. The label stands at the height of the leave question, which is
  // why onAsk hides it.
  lblCmdVersTravail.setCaption(invitation(m.NomElève()));
  lblCmdVersTravail.Move((ScaleWidth() - lblCmdVersTravail.Width()) / 2, leave.FraConfirme.Top());
  if (c.ModeExercices == 1) {
    lblTypeTravail.setCaption(u("Exercices de conjugaison créés par l'utilisateur\n"
                                "Pour utiliser les exercices du logiciel, cliquez sur <Paramètres...>"));
    lblSousTitre.setCaption(c.ExCrééImposé == 0 ? u("Pas d'exercice imposé.")
                                                : u("Exercice imposé : ") + c.NomExCrééImposé);
    montreVisage();
    return;
  }
  lblTypeTravail.setCaption(u("Pour créer des exercices, cliquez sur <Paramètres...>"));
  if (c.TempsImposé < 1 || c.TempsImposé > kNbTemps) {
    lblSousTitre.setCaption(u("Etude des verbes les plus courants du présent\net de 4 autres temps de l'indicatif"));
    montreVisage();
    return;
  }
  m.TempsChoisi = kTemps[std::size_t(c.TempsImposé - 1)];
  if (c.SérieImposée == 0) {
    lblSousTitre.setCaption(u("Temps imposé : ") + m.TempsChoisi);
  } else {
    // TitreSérie is stored as well as shown: lblCmdVersTravail_Click refuses to start while it is
    // empty, and Travail puts it in its captions. A series that cannot be found is reported
    // without stopping, so the form and its menus stay usable.
    try {
      m.TitreSérie = LitTitreSérie(m.TempsChoisi, c.SérieImposée);
      lblSousTitre.setCaption(u("Exercice imposé : ") + m.TempsChoisi + QStringLiteral(" : ") + m.TitreSérie);
    } catch (const DonnéesIllisibles& e) {
      // An imposed series the catalogue does not hold: said on the form.
      lblSousTitre.setCaption(u("L'exercice imposé n'existe pas : ") + m.TempsChoisi + QStringLiteral(", série") +
                              platform::numberText(c.SérieImposée));
      platform::MsgBox(e.message(), platform::vbExclamation);
    }
  }
  montreVisage();
}

void Vazuriz1::entreAuConcours() {
  Module& m = module();
  // Returns without a word when no contest is entered, and again below when one is entered with
  // prévenirÉlève off; otherwise the question is put to the pupil, centred under the subtitle.
  if (!common::EntréeConcours(m.concours, m.CheminClasse(), m.NomElève(), motConcours()))
    return;
  if (!m.concours.param.options.prévenirÉlève)
    return;
  concours.pose(common::QuestionConcours(m.concours.param.nom, QStringLiteral("Dozozor")),
                (ScaleWidth() - concours.fraConcours.Width()) / 2, lblSousTitre.Top() + lblSousTitre.Height());
}

// ---- public methods --------------------------------------------------------------

void Vazuriz1::SauveRésult() { start_.SauveRésult(); }

void Vazuriz1::SauveEA(const QString& nom, const QString& code, const QString& compteur) {
  start_.SauveEA(nom, code, compteur);
}

// ---- the work ----------------------------------------------------------------------

// The icons stand at the two ends of the title frame.
void Vazuriz1::Form_Paint() {
  common::paintTitleScreen(*this, shpRectangle, {picIcone, kIcone}, {picIcone2, kIcone2});
}

void Vazuriz1::Form_MouseMove(int, int, double, double) {
  // Undoes the borders and colours set by the MouseMove handlers of relieÉvénements: a move over
  // the bare form means the mouse has left those controls.
  leave.clearHover();
  fraChoiTemp.setBackColor(QBColor(1));
  lblCmdVersTravail.setBorderStyle(0);
  lblCmdVersTravail.setForeColor(QBColor(15));
}

// The pupil's section, found or appended; false after the "ERREUR" box.
bool Vazuriz1::ouvreSection() {
  Module& m = module();
  const common::ResultsFile fichier(m.départ.resultsPath, QString::fromUtf8(kClé), items::vaziruv::nouveau());
  try {
    // The letters go into the module, where Travail::finDePhrase changes them. A pupil without a
    // section gets one with the default item given to fichier above.
    common::retryingFloppy([&] { m.ProgrèsVazuriz() = fichier.findOrAppend(); });
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Une erreur s'est produite qui empêche le bon déroulement du logiciel.\n\n"
                       "Cette erreur vient sans doute de la détérioration du fichier de résultats de l'élève."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return false;
  }
  // A short item (written by hand or cut) is completed, never read past.
  if (m.ProgrèsVazuriz().size() < items::vaziruv::kLongueur)
    m.ProgrèsVazuriz() = m.ProgrèsVazuriz().leftJustified(items::vaziruv::kLongueur, u'A');
  return true;
}

void Vazuriz1::lstChoiTemp_Click() {
  const int i = lstChoiTemp.ListIndex();
  if (i < 0 || i >= kNbTemps)
    return;
  // Clears the row, so that the same tense can be clicked again on return; i was taken before.
  // Should the change raise another Click, its index of -1 is turned away above.
  lstChoiTemp.setListIndex(-1);
  module().TempsChoisi = kTemps[std::size_t(i)];
  if (!ouvreSection())
    return;
  common::ensuiteMontre<ChoixEx>();
  enchaîneLesÉcrans();
}

// Works through the settings from the widest to the narrowest: the teacher's own exercises, then
// the tense, then the series. With a tense alone the pupil goes on to ChoixEx; with a series too,
// Travail starts directly.
void Vazuriz1::lblCmdVersTravail_Click() {
  Module& m = module();
  const ChoixProfVazuriz& c = m.choix;
  if (c.ModeExercices != 0) {
    choixExPerso();
    return;
  }
  if (c.TempsImposé < 1 || c.TempsImposé > kNbTemps)
    return;
  m.TempsChoisi = kTemps[std::size_t(c.TempsImposé - 1)];
  if (!ouvreSection())
    return;
  if (c.SérieImposée == 0) {
    common::ensuiteMontre<ChoixEx>();
    enchaîneLesÉcrans();
    return;
  }
  // A position of 0 means there is no such series; otherwise it counts from 1, hence the 1 taken
  // off when the letter is read. ouvreSection has already brought the item to its full length, so
  // it must stay ahead of that reading.
  const int position = items::vaziruv::position(c.TempsImposé, c.SérieImposée);
  if (position == 0 || !m.TitreSérie.size()) {
    platform::MsgBox(u("L'exercice imposé n'existe pas."), platform::vbExclamation);
    return;
  }
  if (m.ProgrèsVazuriz().at(position - 1) != u'A' && c.DroitRefaire == 0) {
    platform::MsgBox(u("Tu as déjà fait cet exercice.\n\nInutile de le refaire."), platform::vbInformation);
    return;
  }
  m.NumSérie = c.SérieImposée;
  m.DébutBloc = int16_t(items::vaziruv::kDébutsTemps[std::size_t(c.TempsImposé - 1)]);
  common::ensuiteMontre<Travail>();
  enchaîneLesÉcrans();
}

// The teacher's exercises: the one imposed, unless the pupil finished it
// and may not redo it, or the list of the class's exercises.
void Vazuriz1::choixExPerso() {
  Module& m = module();
  const ChoixProfVazuriz& c = m.choix;
  if (c.ExCrééImposé == 1) {
    if (!platform::fileExists(cheminExercice(m.CheminClasse(), c.NomExCrééImposé))) {
      platform::MsgBox(u("Impossible de trouver l'exercice < ") + c.NomExCrééImposé + QStringLiteral(" >."),
                       platform::vbExclamation);
      return;
    }
    // Only the latest line of the record for this exercise counts, so one the pupil stopped
    // half-way can be started again even without DroitRefaire.
    if (c.DroitRefaire != 1 && exerciceTerminé(lignesPerso(m.CheminClasse(), m.NomElève()), c.NomExCrééImposé)) {
      platform::MsgBox(u("Tu as déjà fait cet exercice.\n\nInutile de le refaire."), platform::vbInformation,
                       QStringLiteral("EXERCICE DEJA FAIT"));
      return;
    }
    common::ensuiteMontre<TravailPerso>();
    enchaîneLesÉcrans();
    return;
  }
  // Without this, each opening would add the class's names once more to those already listed.
  lstChoixExPerso.Clear();
  const QStringList noms = exercicesDeLaClasse(m.CheminClasse());
  if (noms.isEmpty()) {
    platform::MsgBox(u("Aucun exercice n'a été créé dans cette classe."), platform::vbExclamation);
    return;
  }
  for (const QString& n : noms)
    lstChoixExPerso.AddItem(n);
  // The title's left edge serves as margin on both sides, and 1000 is kept free at the bottom: on
  // a form 7000 high with the label ending at 4000, the frame is 2000 high.
  const double marge = lblTitre.Left();
  fraChoixExPerso.Move(marge, lblCmdVersTravail.Top() + lblCmdVersTravail.Height(), ScaleWidth() - 2 * marge,
                       ScaleHeight() - lblCmdVersTravail.Top() - lblCmdVersTravail.Height() - 1000);
  fraChoixExPerso.setCaption(u("Choisis l'exercice que tu veux faire.") + QString(16, u' ') + u'X');
  lstChoixExPerso.Move(240, 360, fraChoixExPerso.Width() - 480, fraChoixExPerso.Height() - 720);
  fraChoixExPerso.setVisible(true);
  fraChoixExPerso.ZOrder(0);
}

void Vazuriz1::lstChoixExPerso_Click() {
  if (lstChoixExPerso.ListIndex() < 0)
    return;
  // TravailPerso::Form_Activate reads this name when no exercise is imposed, so it has to be set
  // before that screen is shown.
  module().ExPersoChoisi = lstChoixExPerso.Text();
  fraChoixExPerso.setVisible(false);
  common::ensuiteMontre<TravailPerso>();
  enchaîneLesÉcrans();
}

void Vazuriz1::enchaîneLesÉcrans() {
  common::enchaîne();
  // The screens just run may have ended the program or unloaded this form; its controls are then
  // left alone. Otherwise the face is rebuilt, as the settings it is drawn from may have changed
  // meanwhile.
  if (platform::endRequested() || !isLoaded())
    return;
  montreFace();
}

// The find-the-tense game, with the class's settings of it.
void Vazuriz1::lblOstrevi_Click() {
  Module& m = module();
  const ChoixProfVazuriz& c = m.choix;
  trouvetemps::ContexteOstrevi contexte{.départ = m.départ, .mode = c.ModeOstrevi,
                                        .moduleImposé = c.NiveauImposéOstrevi, .minPhrases = c.MinPhrasesOstrevi,
                                        .pourCent = c.PourCentOstrevi, .accueil = this, .attente = common::attente};
  common::ensuite([contexte] {
    trouvetemps::Ostrevi jeu(contexte);
    jeu.ShowModal();
  });
  enchaîneLesÉcrans();
}

// ---- information menu ------------------------------------------------------------

void Vazuriz1::mnuSujet_Click(int16_t sujet) {
  // The topic is passed through the module, so it is set before Infos is asked for.
  module().SujetInfos = sujet;
  common::ensuiteMontre<Infos>();
  enchaîneLesÉcrans();
}

// ---- teacher's access --------------------------------------------------------------

void Vazuriz1::mnuPourEnseign_Click() {
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  // Both ways out are hidden while the code is being typed; ferme in txtEcrisCode_KeyPress brings
  // them back.
  leave.picQuitter.setVisible(false);
  leave.picRetDéb.setVisible(false);
  txtEcrisCode.SetFocus();
}

void Vazuriz1::txtEcrisCode_KeyPress(int& key) {
  // Undoes what mnuPourEnseign_Click did, and serves both ways of closing the frame: going back
  // and giving the right code.
  const auto ferme = [this] {
    fraCodS.setVisible(false);
    leave.picQuitter.setVisible(true);
    leave.picRetDéb.setVisible(true);
  };
  // ToucheCode decides what the key means and is given three actions: close, close and open the
  // teacher's area, or unload and end the program. The count of wrong codes is a member, not a
  // local, so it can run on from one key press to the next.
  common::ToucheCode(key, {txtEcrisCode, module().départ.suite.CodeEnseignant, codesFaux_, QString(),
                           QStringLiteral("Code secret non valable."), ferme,
                           [ferme] {
                             ferme();
                             PourEnseign::ouvre();
                           },
                           [this] {
                             Unload();
                             platform::EndProgram();
                           }});
}

} // namespace present
