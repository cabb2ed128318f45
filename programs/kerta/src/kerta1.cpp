/*
 * Runs the start form: it greets the pupil, finds or creates the pupil's results section, and
 * leads to the exercises, the information texts or the series editor. Form_Load resets the
 * module's state and runs the start steps, and a pupil outcome goes on to the contest. A click on
 * the greeting opens the choice screen when a section exists, or the level choice when none does.
 * The module object is the state shared with the other screens: handlers write to it before they
 * show a screen, then common::enchaîne runs the screens and returns here.
 */
#include "kerta1.h"

#include "editor/editeur.h"
#include "infos.h"
#include "module.h"

#include "common/codebox.h"
#include "common/titlescreen.h"
#include "common/finresultats.h"
#include "common/programmes.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "items/kerta.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace kerta {
namespace {

using platform::RGB;
using platform::u;
using namespace platform::colours;

const QColor kGrisClair = RGB(192, 192, 192);

// Cells of the picture sheet "iconesvt.bmp", and of the button sheet.
constexpr common::SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr common::SheetCell kIcone2{4335, 4260, 1485, 1320};
// Both the size of picAnnuler and the part of the button sheet painted into it come from this
// cell, so the two stay in step.
constexpr common::SheetCell kAnnuler{1125, 5730, 495, 615};


// The level choice: entry, text, level letter.
struct Niveau {
  const char* texte;
  QChar lettre;
};
// The order here is the order of the list entries, since lstChoixNiv_Click uses the list index
// directly: index 1, "Lecteur moyen", creates a section with the letter D.
const Niveau kNiveaux[] = {{"Lecteur débutant", u'A'}, {"Lecteur moyen", u'D'}, {"Bon lecteur", u'F'}};

// Entry i opens topic i + 1, so this order has to match the table of texts in infos.cpp: entry 2,
// the levels of difficulty, opens topic 3. The ampersand marks the access key of the menu entry.
const char* const kSujets[] = {"&Contenu du logiciel",          "&Exercices proposés",
                               "&Niveaux de difficulté",        "Les &Séries de phrases",
                               "C&réation de séries de phrases", "&Organisation des fichiers"};

// Kerta's variant of the start steps: the start record is cleared, a
// settings record opens the series editor, the section is found when the
// pupil clicks the greeting and created only after the level choice.
common::ProgramIdentity identité() {
  return {.key = QString::fromUtf8(kClé),
          .defaultItem = items::kerta::nouveau(u'A'),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

// The word the teacher's contest list names Kerta by, from the registry.
QString motConcours() { return QString::fromUtf8(common::programmeNommé(QStringLiteral("Kerta"))->motConcours); }

} // namespace

// The contest, leave and start helpers are built with references into the module and callbacks
// that capture this form, so they must not outlive it. The start steps are only set up here; they
// run in Form_Load, after dessine and relieÉvénements have prepared the controls.
Kerta1::Kerta1()
    : platform::Form(QStringLiteral("Kerta1")),
      concours(this, module().concours),
      leave(this, module().départ, {.retourEx = {240, 2880}, .retDéb = {240, 3960}, .quitter = {240, 4680}},
            common::LeaveOptions{.greeting = &picVersTravail, .hidesGreeting = true, .onAsk = {}}),
      start_(*this, module().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litSystèmeKrt(); },
              .readTeacherChoices = {},
              .openTeacherArea = [this](const QString& dossier) { ouvreÉditeur(dossier); }}) {
  module().accueil = this;
  dessine();
  relieÉvénements();
}

// The pointer is cleared only while it still designates this form, so that destroying an old start
// form does not wipe out the registration of a newer one.
Kerta1::~Kerta1() {
  if (module().accueil == this)
    module().accueil = nullptr;
}

void Kerta1::dessine() {
  setCaption(QStringLiteral("KERTA - 1 - Accueil"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  // Hidden, but its geometry still counts: the greeting functions receive it and the contest frame
  // is centred on its width.
  shpRectangle.Move(120, 0, 9375, 2895);
  shpRectangle.setVisible(false);

  lblDémo.Move(240, 120, 9135, 615);
  lblDémo.setAlignment(platform::vbCenter);
  lblDémo.setForeColor(vbBlue);
  lblDémo.setBackColor(vbYellow);
  platform::setFont(lblDémo, QStringLiteral("Arial"), 14.25, true);
  lblDémo.setCaption(u("avec 27 séries et la possibilité d'en créer."));

  // The title on two lines, each initial in red.
  const std::tuple<int, double, double, double, const char*, QColor> titres[] = {
      {0, 2040, 720, 960, "K", vbRed},      {1, 3000, 720, 4560, "ERTA", kGrisClair},
      {2, 2040, 1680, 960, "P", vbRed},     {3, 3000, 1680, 4560, "HRASES", kGrisClair}};
  for (const auto& [i, left, top, width, texte, couleur] : titres) {
    platform::Label& l = lblTitre1.Load(i);
    l.Move(left, top, width, 1200);
    l.setCaption(QString::fromUtf8(texte));
    platform::setFont(l, QStringLiteral("Times New Roman"), 48, true);
    l.setForeColor(couleur);
    l.setBackColor(vbYellow);
    // Even indexes are the initials, set to the right, and odd ones the rest of the word, set to
    // the left, so that the two meet: K fills 2040 to 3000, and ERTA starts at 3000.
    l.setAlignment(i % 2 == 0 ? platform::vbRightJustify : platform::vbLeftJustify);
    l.setVisible(true);
    // A title takes no click.
    l.Click = l.DblClick = nullptr;
    // The handlers are emptied one by one because the labels come from a control array.
    l.MouseDown = l.MouseUp = nullptr;
  }

  picIcone.Move(240, 1080);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->setBackColor(vbYellow);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3000, 3855, 1305);
  common::styleGreeting(picVersTravail);

  fraChoixNiv.Move(1920, 720, 5535, 1935);
  fraChoixNiv.setCaption(QStringLiteral("Choix de ton niveau de travail"));
  platform::setFont(fraChoixNiv, QStringLiteral("Arial"), 9.75, true);
  fraChoixNiv.setBackColor(RGB(0, 0, 128));
  fraChoixNiv.setForeColor(vbYellow);
  // This frame and the code frame start hidden; each is shown in place of the greeting, which
  // comes back when the pupil or teacher gives up.
  fraChoixNiv.setVisible(false);
  lblChoixNiv.Move(120, 240, 5295, 375);
  lblChoixNiv.setForeColor(vbYellow);
  lblChoixNiv.setBackColor(RGB(0, 0, 128));
  platform::setFont(lblChoixNiv, QStringLiteral("Arial"), 9.75, true);
  lstChoixNiv.Move(1200, 720, 2415, 960);
  platform::setFont(lstChoixNiv, QStringLiteral("Arial"), 9.75, true);
  picAnnuler.Move(4680, 1080, kAnnuler.width, kAnnuler.height);
  picAnnuler.setBorderStyle(0);

  fraCodS.Move(1920, 3000, 5535, 975);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  platform::setFont(fraCodS, QStringLiteral("Arial"), 8.25, true);
  fraCodS.setBackColor(vbYellow);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1800, 360, 1935, 375);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));

  leave.FraConfirme.setBackColor(RGB(255, 192, 128));

  lblVersion.Move(5520, 6600, 3975, 255);
  lblVersion.setAlignment(platform::vbRightJustify);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25);
  lblVersion.setForeColor(RGB(128, 128, 128));
  lblVersion.setBackColor(vbCyan);

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  for (int i = 0; i < 6; ++i)
    mnuSujet(i).setCaption(QString::fromUtf8(kSujets[i]));
  mnuCréation.setCaption(u("&Création de séries de phrases et paramètres..."));
}

// Connects the controls to their handlers; the hover effects are short enough to stay inline.
void Kerta1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName, true);
  };
  lstChoixNiv.Click = [this] { lstChoixNiv_Click(); };
  // A zeroed key is a swallowed key. In a Visual Basic list, moving the selection with the arrows
  // also raises Click, which here would settle the level at once, so the choice is left to the
  // mouse.
  lstChoixNiv.KeyDown = [](int& key, int) { key = 0; };
  lstChoixNiv.KeyPress = [](int& key) { key = 0; };
  picAnnuler.Click = [this] { picAnnuler_Click(); };
  picAnnuler.Paint = [this] { common::paintButtonCell(picAnnuler, kAnnuler); };
  picAnnuler.MouseMove = [this](int, int, double, double) { picAnnuler.setBorderStyle(1); };
  // The cancel picture gets its border when the pointer is over it and loses it when the pointer
  // reaches the frame around it.
  fraChoixNiv.MouseMove = [this](int, int, double, double) { picAnnuler.setBorderStyle(0); };
  txtEcrisCode.KeyPress = [this](int& key) { txtEcrisCode_KeyPress(key); };
  for (int i = 0; i < 6; ++i)
    mnuSujet(i).Click = [this, i] { mnuSujet_Click(int16_t(i + 1)); };
  mnuCréation.Click = [this] { mnuCréation_Click(); };
}

// ---- start -------------------------------------------------------------------

void Kerta1::Form_Load() {
  // Seeds the random generator once at start, before any series is drawn.
  platform::Random::Randomize();
  Module& m = module();
  m.ModeEditeur = 0;
  m.SérieChargée = 0;
  m.FinTravail = 0;
  // Outcomes other than Pupil skip the contest, which needs the pupil's name and class folder from
  // the start record.
  if (start_.run() == common::StartOutcome::Pupil)
    entreAuConcours();
}

// The program's own settings: systeme.krt, whose items nothing here uses,
// and the version line.
void Kerta1::litSystèmeKrt() {
  // The file is read strictly in order: one item, five numbers (i from 2 to 6), then two items,
  // eight values in all. The results are dropped.
  platform::TextFile f(QStringLiteral("systeme.krt"), platform::TextFile::Mode::Input);
  f.readItem();
  for (int i = 2; i <= 6; ++i)
    f.readNumber();
  f.readItem();
  f.readItem();
  lblVersion.setCaption(QStringLiteral("KERTA - Version du 27 décembre 2026"));
}

// Two tests can end this early with the greeting untouched: no contest entered for this pupil and
// program, or a contest whose options do not ask for the pupil to be told.
void Kerta1::entreAuConcours() {
  Module& m = module();
  const QString& nom = m.départ.record.pupilName;
  if (!common::EntréeConcours(m.concours, m.départ.record.classFolder, nom, motConcours()))
    return;
  if (!m.concours.param.options.prévenirÉlève)
    return;
  // The greeting waits for the answer, which the frame stands over.
  picVersTravail.setVisible(false);
  // The frame is centred over shpRectangle and takes the top of the greeting: with a rectangle
  // 9375 wide, a frame of 5375 would start at 2000. The callback brings the greeting back, so it
  // must run for the pupil to go on.
  concours.pose(common::QuestionConcours(m.concours.param.nom, QStringLiteral("Kerta")),
                (shpRectangle.Width() - concours.fraConcours.Width()) / 2, picVersTravail.Top(),
                [this] { picVersTravail.setVisible(true); });
}

// ---- public methods --------------------------------------------------------------

void Kerta1::SauveRésult() { start_.SauveRésult(); }

void Kerta1::SauveEA(const QString& nom, const QString& code, const QString& compteur) {
  start_.SauveEA(nom, code, compteur);
}

// ---- greeting ------------------------------------------------------------------

void Kerta1::Form_Paint() {
  common::paintTitleBackground(*this);
  picVersTravail.Cls();
  common::AffVersTravail(picVersTravail, shpRectangle, module().départ.record.pupilName);
  QImage planche;
  try {
    // A sheet that cannot be loaded is passed over: planche stays an empty image, and the loop
    // below still sizes both picture boxes.
    planche = platform::LoadPicture(QStringLiteral("iconesvt.bmp"));
  } catch (const platform::FileError&) {
  }
  for (auto [p, c] : {std::pair{&picIcone, kIcone}, std::pair{&picIcone2, kIcone2}}) {
    p->setWidth(c.width);
    p->setHeight(c.height);
    p->PaintPicture(planche, 0, 0, c.width, c.height, c.x, c.y, c.width, c.height);
  }
  // Aligns the right edge of the second icon with that of lblDémo. In design units this is 240 +
  // 9135 - 1485 = 7890; computing it at each paint follows the label if it has been moved or
  // resized.
  picIcone2.Move(lblDémo.Left() + lblDémo.Width() - kIcone2.width, picIcone.Top());
}

void Kerta1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName, false);
}

// Looks for the pupil's section without creating one, hence the empty default item. The section
// found is stored in the module, where an empty result means that the level has still to be
// chosen.
void Kerta1::picVersTravail_Click() {
  Module& m = module();
  m.ModeEditeur = 0;
  const common::ResultsFile fichier(m.départ.resultsPath, QString::fromUtf8(kClé), {});
  try {
    common::retryingFloppy([&] { m.RésultKerta() = fichier.find(); });
  } catch (const platform::FileError& e) {
    // The message names the results path only when the file was not found; other errors get the
    // general ending. The greeting is still visible after the return, so the pupil can click
    // again.
    QString texte = QString::fromUtf8(common::resultsError::kClickText);
    if (e.kind() == platform::FileErrorKind::NotFound)
      texte += QString::fromUtf8(common::resultsError::kClickMissing) + m.départ.resultsPath;
    else
      texte += QString::fromUtf8(common::resultsError::kClickOther);
    platform::MsgBox(texte, platform::vbCritical, QString::fromUtf8(common::resultsError::kTitle));
    return;
  }
  if (!m.RésultKerta().isEmpty()) {
    montreÉcran(kChoix);
    enchaîneLesÉcrans();
    return;
  }
  picVersTravail.setVisible(false);
  // The frame is placed anew at each opening, with its left edge and its size multiplied by the
  // screen ratios.
  fraChoixNiv.Move(common::RapportX * 1920, 720, common::RapportX * 5535, common::RapportY * 1935);
  lblChoixNiv.setCaption(u("Clique sur le niveau que tu penses avoir en lecture."));
  // The list is emptied first, since the frame can be cancelled and opened again; without this the
  // three levels would appear twice.
  lstChoixNiv.Clear();
  for (const Niveau& n : kNiveaux)
    lstChoixNiv.AddItem(QString::fromUtf8(n.texte));
  lstChoixNiv.setHeight(fraChoixNiv.Height() / 2);
  fraChoixNiv.setVisible(true);
  // Position 0 brings the frame in front of the other controls.
  fraChoixNiv.ZOrder(0);
}

void Kerta1::lstChoixNiv_Click() {
  const int choix = lstChoixNiv.ListIndex();
  // ListIndex is -1 when nothing is selected, and the upper bound protects the index into
  // kNiveaux.
  if (choix < 0 || choix >= int(std::size(kNiveaux)))
    return;
  Module& m = module();
  // The new item built from the chosen letter is what findOrAppend adds when the file has no
  // section for this pupil. Creating it here and not at the greeting means that cancelling leaves
  // no section behind.
  const common::ResultsFile fichier(m.départ.resultsPath, QString::fromUtf8(kClé),
                                    items::kerta::nouveau(kNiveaux[choix].lettre));
  try {
    common::retryingFloppy([&] { m.RésultKerta() = fichier.findOrAppend(); });
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8(common::resultsError::kClickText) +
                         QString::fromUtf8(common::resultsError::kClickOther),
                     platform::vbCritical, QString::fromUtf8(common::resultsError::kTitle));
    // The frame stays open after a failure, so a level can be chosen again.
    return;
  }
  fraChoixNiv.setVisible(false);
  montreÉcran(kChoix);
  enchaîneLesÉcrans();
}

void Kerta1::picAnnuler_Click() {
  fraChoixNiv.setVisible(false);
  picVersTravail.setVisible(true);
}

void Kerta1::enchaîneLesÉcrans() {
  common::enchaîne();
  // The screens may have ended the program or unloaded this form by the time enchaîne returns, so
  // this is checked before a control is touched.
  if (platform::endRequested() || !isLoaded())
    return;
  picVersTravail.setVisible(true);
}

// ---- information menu ------------------------------------------------------------

void Kerta1::mnuSujet_Click(int16_t sujet) {
  // The topic goes into the module before ShowModal because Infos reads it when activated. The
  // form is local and is destroyed once the modal show returns.
  module().SujetInfos = sujet;
  Infos infos;
  infos.ShowModal();
}

// ---- teacher's access --------------------------------------------------------------

void Kerta1::mnuCréation_Click() {
  Module& m = module();
  picVersTravail.setVisible(false);
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.setVisible(true);
  txtEcrisCode.SetFocus();
  // Marks the editor mode and drops the series in memory, so the editor does not start from one
  // loaded for an exercise. A later click on the greeting sets the mode back to 0.
  m.ModeEditeur = 1;
  m.SérieChargée = 0;
  m.série = Série{};
}

// ToucheCode judges each key and receives three actions: go back to the greeting, open the editor,
// or end the program. The wrong-code count is a member of the form, so it lasts from one key press
// to the next.
void Kerta1::txtEcrisCode_KeyPress(int& key) {
  common::ToucheCode(key, {txtEcrisCode, module().départ.suite.CodeEnseignant, codesFaux_, QString(),
                           QStringLiteral("Code secret non valable."),
                           [this] {
                             fraCodS.setVisible(false);
                             picVersTravail.setVisible(true);
                           },
                           [this] {
                             montreÉcran(kÉditeur);
                             common::enchaîne();
                             // Same check as in enchaîneLesÉcrans: the controls are used again
                             // only if the form is still there.
                             if (platform::endRequested() || !isLoaded())
                               return;
                             fraCodS.setVisible(false);
                             picVersTravail.setVisible(true);
                           },
                           [this] {
                             Unload();
                             platform::EndProgram();
                           }});
}

// The settings record: the series editor opens at once for the class.
void Kerta1::ouvreÉditeur(const QString& dossierClasse) {
  // The class folder is recorded before the editor opens, so that the editor finds it in the
  // module.
  module().départ.record.classFolder = dossierClasse;
  {
    // The inner block destroys the editor form before enchaîne runs, so a new editor reached
    // through the series list does not coexist with this one.
    Utilitaire éditeur;
    éditeur.ShowModal();
  }
  // Loading a series goes through the series list and back to the editor.
  common::enchaîne();
}

} // namespace kerta
