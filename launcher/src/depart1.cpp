/*
 * Builds and runs the launcher's home page. The constructor lays out the controls, creates the
 * menus from one table, ties the handlers and lets an optional hook complete the form; later loads
 * put the same design back before the start-up sequence runs. Painting tiles the background, draws
 * the greeting and reports how far it got when a picture sheet is missing. Several menu handlers
 * pass their choice to the next page through the shared module() fields, which are set before that
 * page opens. Clicking the greeting goes on to depart2, and quitting clears the clipboard and ends
 * the program.
 */
#include "depart1.h"

#include "depart0.h"
#include "depart2.h"
#include "pages.h"

#include "common/ecrans.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <QTimer>

#include <cmath>

namespace vantelo {

using platform::RGB;

namespace {

// The current home form, set by the constructor and cleared by the destructor; courant() therefore
// gives null when there is none, and its callers have to allow for that.
depart1* accueil_ = nullptr;

// The first sheet holds kFond, kIcone and kIcone2, the second holds kQuitter. Either can be
// missing without the other, which is why the painting handles them apart.
const QString kPlancheImages = QStringLiteral("iconesvt.bmp");
const QString kPlancheBoutons = QStringLiteral("iconesfl.bmp");

// Cells of the picture sheets, in twips of the sheet.
struct Cellule {
  // A twip is a twentieth of a point, so at 96 dpi 15 twips make one pixel: the 1425 of kFond are
  // 95 pixels.
  double x, y, largeur, hauteur;
};
constexpr Cellule kFond{0, 0, 1425, 1425};
constexpr Cellule kIcone{1530, 4260, 1485, 1320};
constexpr Cellule kIcone2{3045, 4260, 1260, 1320};
constexpr Cellule kQuitter{1920, 15, 1050, 1275};

// The background: 23 columns of 21 tiles from the top left corner.
constexpr int kColonnesFond = 23;
// With tiles of 1425 twips the grid covers 32775 by 29925 twips, whatever the size of the page.
constexpr int kRangéesFond = 21;

// A cell read from its sheet; the page shows a few cells of each sheet.
QImage cellule(const QString& planche, const Cellule& c) {
  // A missing sheet shows up here as platform::FileError, and each caller decides what the page
  // does without the picture.
  return platform::LoadPicturePart(planche, c.x, c.y, c.largeur, c.hauteur);
}

void dessineCellule(platform::Surface& surface, const QImage& cellule) {
  surface.PaintPicture(cellule, 0, 0);
}

// The menu bar. Entries follow their parent menu; "-" is a separator. A
// topic opens the information form on it; protected entries are designed
// disabled and enabled by the teacher's code.
struct DescMenu {
  // The parent is given by name and is looked up while the table is being read, so its own row
  // must come earlier. A sujet of 0 means that the entry opens no information topic.
  const char* nom;
  const char* légende;
  const char* parent = nullptr;
  int sujet = 0;
  bool protégée = false;
};

constexpr bool kProtégée = true;

// Apart from "-", names have to be unique, because the entries are stored under them and a
// repeated name would hide the earlier one. Handlers elsewhere find entries by the same spelling,
// accents and capitals included, so renaming a row means changing those look-ups too.
constexpr DescMenu kMenus[] = {
    {"mnuInfos", "&Informations"},
    {"mnuInfoToutFiare", "Tout ce que vous pouvez faire", "mnuInfos", 41},
    {"-", "-", "mnuInfos"},
    {"mnuFonctions", "&Organisation des logiciels", "mnuInfos", 1},
    {"mnuRéseau", "&Réseau", "mnuInfos", 34},
    {"-", "-", "mnuInfos"},
    {"mnuCodeS", "&Code secret", "mnuInfos", 25},

    {"mnuRésHD", "&Résultats des élèves et Options..."},
    {"mnuEcriCodHD", "&L'enseignant(e) écrit son code secret...", "mnuRésHD"},
    {"mnuVerrouHD", "&Verrouillage de la zone protégée", "mnuRésHD", 0, kProtégée},
    {"-", "-", "mnuRésHD"},
    {"mnuResElvHD", "Voir les &résultats par élève...", "mnuRésHD", 0, kProtégée},
    {"mnuResExerHD", "Voir les résultats par e&xercice...", "mnuRésHD", 0, kProtégée},
    {"mnuRésultatsJour", "Voir les résultats du &jour...", "mnuRésHD", 0, kProtégée},
    {"mnuLireCodSHD", "Lire les &codes secrets des élèves...", "mnuRésHD", 0, kProtégée},
    {"mnuChangeCodeSElv", "Per&mettre à l'élève de changer son code secret", "mnuRésHD", 0, kProtégée},
    {"-", "-", "mnuRésHD"},
    {"mnuChangeCodEnseignHD", "C&hanger le code secret de l'enseignant(e)...", "mnuRésHD", 0, kProtégée},
    {"mnuImposerEx", "&Personnaliser le travail des élèves...", "mnuRésHD", 0, kProtégée},
    {"mnuOptAvancées", "&Options avancées...", "mnuRésHD", 0, kProtégée},
    {"mnuConcours", "Organiser un concours...", "mnuRésHD", 0, kProtégée},
    {"-", "-", "mnuRésHD"},
    {"mnuEffElvHD", "E&ffacer des noms d'élèves...", "mnuRésHD", 0, kProtégée},
    {"mnuSupp1Elv", "Supprimer 1 nom", "mnuEffElvHD"},
    {"mnuSuppXElv", "Supprimer plusieurs noms", "mnuEffElvHD"},
    {"mnuVider1Classe", "Vider une classe", "mnuEffElvHD"},
    {"-", "-", "mnuRésHD"},
    {"mnuCopieEx", "Copie de&s exercices créés par l'enseignant(e)...", "mnuRésHD", 33, kProtégée},
    {"mnuToutFaire", "Tout ce &que vous pouvez faire...", "mnuRésHD", 0, kProtégée},
    {"-", "-", "mnuRésHD"},
    {"mnuConfigEcran", "Confi&guration de l'écran...", "mnuRésHD", 0, kProtégée},

    {"mnuRésD", "&Résultats disquette individuelle..."},
    {"mnuEcriCodD", "&L'enseignant(e) écrit son code secret...", "mnuRésD"},
    {"mnuVerrouD", "&Verrouillage de la zone protégée", "mnuRésD", 0, kProtégée},
    {"-", "-", "mnuRésD"},
    {"mnuLireRésD", "Voir les résultats d'une &disquette", "mnuRésD", 0, kProtégée},
    {"mnuLireCodSElv", "Lire le &code secret de l'élève", "mnuRésD", 0, kProtégée},
    {"-", "-", "mnuRésD"},
    {"mnuChangeCodEnseignD", "C&hanger le code secret de l'enseignant(e)..", "mnuRésD", 0, kProtégée},
    {"mnuRazD", "Remettre à &zéro la disquette...", "mnuRésD", 0, kProtégée},
    {"-", "-", "mnuRésD"},
    {"mnuBasculeHD", "&Basculer les résultats sur le disque dur", "mnuRésD", 0, kProtégée},

    {"mnuSignificationLog", "&Descriptif succinct des logiciels..."},
    {"mnuDeduvud", "DEDUVUD", "mnuSignificationLog", 3},
    {"mnuFimbrel", "FIMBREL", "mnuSignificationLog", 4},
    {"mnuIvrosa", "IVROSA", "mnuSignificationLog", 5},
    {"mnuBivola", "BIVOLA", "mnuSignificationLog", 6},
    {"mnuDezude", "DEZUDE", "mnuSignificationLog", 7},
    {"mnuZiridi", "ZIRIDI", "mnuSignificationLog", 8},
    {"mnuTernab", "TERNAB", "mnuSignificationLog", 9},
    {"mnuGresk", "GRESK", "mnuSignificationLog", 10},
    {"mnuDaribolt", "DARIBOLT", "mnuSignificationLog", 11},
    {"mnuDrumelo", "DRUMELO", "mnuSignificationLog", 12},
    {"mnuFalbeto", "FALBETO", "mnuSignificationLog", 13},
    {"mnuRastelin", "RASTELIN", "mnuSignificationLog", 14},
    {"mnuKerta", "KERTA", "mnuSignificationLog", 15},
    {"mnuPres", "VAZIRUV", "mnuSignificationLog", 20},
    {"mnuSarvin", "SARVIN", "mnuSignificationLog", 16},
    {"mnuVimtaro", "VIMTARO", "mnuSignificationLog", 17},
    {"mnuYolgar", "YOLGAR", "mnuSignificationLog", 18},
    {"mnuHobrak", "HOBRAK", "mnuSignificationLog", 21},
    {"mnuRév", "ZARURORA", "mnuSignificationLog", 22},
    {"mnuGagnez", "USTRENI", "mnuSignificationLog", 23},
    {"mnuPradune", "PRADUNE", "mnuSignificationLog", 24},
    {"mnuDudoreva", "DUDOREVA", "mnuSignificationLog", 28},
    {"mnuZelpan", "ZELPAN", "mnuSignificationLog", 29},
    {"mnuInfMelkavi", "MELKAVI", "mnuSignificationLog", 35},
    {"mnuInfSolbane", "SOLBANE", "mnuSignificationLog", 36},
    {"mnuInfLomadri", "LOMADRI", "mnuSignificationLog", 37},
    {"mnuInfPelintar", "PELINTAR", "mnuSignificationLog", 38},
    {"mnuInfTirlame", "TIRLAME", "mnuSignificationLog", 43},
    {"mnuInfUstreni", "USTRENI", "mnuSignificationLog", 44},
    {"mnuInfWabeline", "WABELINE", "mnuSignificationLog", 39},
    {"mnuVT2", "Vantelo2 (nouveau)", "mnuSignificationLog"},
    {"mnuNivatrel", "Nivatrel", "mnuVT2", 46},
    {"mnuZirovane", "Zirovane lettres", "mnuVT2", 47},
    {"mnuRadozed", "Nature des mots", "mnuVT2", 48},
    {"MnuGlimoray", "Glimoray", "mnuVT2", 49},
    {"mnuKamblet", "Kamblet", "mnuVT2", 50},
    {"mnuOstrevi", "Ostrevi", "mnuVT2", 51},
    {"mnuZozodu", "Duzaze multiplication/division", "mnuVT2", 52},
    {"mnuBrisvane", "Brisvane", "mnuVT2", 53},
    {"mnuZovurazer", "Zovurazer", "mnuVT2", 54},
    {"mnuInfoHulmeri", "Hulmeri", "mnuVT2", 55},
    {"mnuInfoCeldoran", "Celdoran", "mnuVT2", 56},

    {"mnuQuitter", "&Quitter"},
};

const QString kArial = QStringLiteral("Arial");
const QString kTimes = QStringLiteral("Times New Roman");
using namespace platform::colours;
const QColor kMarine = RGB(0, 0, 128);

// A label that serves as a button in the deletion frame.
void boutonÉtiquette(platform::Label& l, const QString& légende, double taille) {
  l.setCaption(légende);
  platform::setFont(l, kArial, taille, true);
  l.setAlignment(platform::vbCenter);
  l.setForeColor(vbBlue);
  l.setBackColor(vbCyan);
}

} // namespace

// The order matters. The menus must exist before menusDeDessin() and relieÉvénements() look them
// up by name, and the hook comes last so that what it adds finds the controls, menus and handlers
// in place. An empty hook is skipped.
depart1::depart1() : platform::Form(QStringLiteral("depart1")) {
  accueil_ = this;
  dessine();
  créeMenus();
  menusDeDessin();
  relieÉvénements();
  if (pages().compléteAccueil)
    pages().compléteAccueil(*this);
}

depart1::~depart1() {
  // If another home form was built in the meantime, the pointer already belongs to that one and
  // must be left alone.
  if (accueil_ == this)
    accueil_ = nullptr;
}

depart1* depart1::courant() { return accueil_; }

// ---- the design -----------------------------------------------------------

void depart1::dessine() {
  // This runs in the constructor and again at later loads, so it may set properties but must not
  // create controls or tie handlers, which would then be done twice.
  setCaption(QStringLiteral(" Accueil"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(vbCyan);
  Font = QFont(kArial);
  Font.setPointSizeF(8.25);

  lblTitre.Move(480, 480, 8655, 1815);
  lblTitre.setCaption(QString());
  platform::setFont(lblTitre, kTimes, 36);
  lblTitre.setForeColor(vbYellow);
  lblTitre.setBackStyle(0);
  lblTitre.setAlignment(platform::vbCenter);

  lblBande.Move(480, 2280, 8655, 375);
  lblBande.setBackColor(kMarine);

  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBackColor(vbYellow);
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }
  picIcone.Move(480, 1440, kIcone.largeur, kIcone.hauteur);
  picIcone2.Move(8040, 1440, kIcone2.largeur, kIcone2.hauteur);

  picBonjour.Move(960, 3720, 7455, 1335);
  picBonjour.setBackColor(RGB(255, 192, 192));
  picBonjour.setForeColor(vbBlue);
  platform::setFont(picBonjour, kTimes, 26.25, true);
  picBonjour.AutoRedraw = true;

  lblAvertis.Move(960, 5040, 7455, 735);
  lblAvertis.setCaption(QString());
  lblAvertis.setBackColor(RGB(255, 0, 0));
  lblAvertis.setForeColor(vbYellow);
  platform::setFont(lblAvertis, kTimes, 9.75);
  lblAvertis.setAlignment(platform::vbCenter);

  picQuitter.Move(120, 4920, kQuitter.largeur, kQuitter.hauteur);
  picQuitter.setBackColor(vbCyan);
  picQuitter.setBorderStyle(0);

  lblVersion.Move(9600, 4920, 1935, 495);
  lblVersion.setCaption(QString());
  lblVersion.setBackColor(kMarine);
  lblVersion.setForeColor(RGB(128, 128, 128));
  platform::setFont(lblVersion, kArial, 6);
  lblVersion.setAlignment(platform::vbCenter);

  // Both labels stay hidden from the start, and a reload hides them again.
  imaBidon.setVisible(false);
  imabidon2.setVisible(false);

  // The code boxes sit where the greeting is, which they hide.
  fraEcritCode.Move(1920, 3720, 5775, 1095);
  fraEcritCode.setCaption(QStringLiteral("Ecrivez votre code et pressez ENTREE.(Esc=Retour)"));
  txtEcritCode.Move(1320, 420, 3135, 450);
  txtEcritCode.setPasswordChar(QStringLiteral("*"));
  txtEcritCode.setAlignment(platform::vbCenter);
  FraNewCode.Move(1920, 3720, 5775, 1095);
  txtNewCode.Move(1320, 420, 3135, 450);
  // The new code is a secret too: masked, and typed twice.
  txtNewCode.setPasswordChar(QStringLiteral("*"));
  txtNewCode.setAlignment(platform::vbCenter);
  cmdNewCodeOk.Move(4680, 420, 855, 450);
  cmdNewCodeOk.setCaption(QStringLiteral("OK"));
  for (platform::Frame* f : {&fraEcritCode, &FraNewCode}) {
    platform::setFont(*f, kArial, 9.75, true);
    f->setBackColor(RGB(255, 255, 192));
    f->setForeColor(vbBlue);
  }
  for (platform::TextBox* t : {&txtEcritCode, &txtNewCode})
    platform::setFont(*t, kArial, 14.25, true);

  // Two hidden markers: the left of one and the top of the other give the width and height of a
  // frame laid over the page. Their 9360 and 6000 match the size of fraSuppElv below.
  lblBorneX.Move(9360, 0, 135, 135);
  lblBorneY.Move(0, 6000, 135, 135);
  lblBorneX.setVisible(false);
  lblBorneY.setVisible(false);

  fraSuppElv.Move(0, 0, 9360, 6000);
  fraSuppElv.setCaption(QStringLiteral("Suppression d'élèves"));
  fraSuppElv.setBackColor(vbCyan);
  dirSuppElv.Move(120, 240, 1575, 4755);
  lblCmdSuppElv.Move(1800, 240, 2895, 615);
  boutonÉtiquette(lblCmdSuppElv, QStringLiteral("Voir les noms"), 20.25);
  lblCmdSuppElv.setFontUnderline(true);
  fileSuppElv.Move(1800, 1200, 1215, 1000);
  fileSuppElv.setPattern(QStringLiteral("*.rec"));
  lstSuppElv.Move(5040, 240, 2415, 4140);
  lstSuppElv.setColumns(2);
  platform::setFont(lstSuppElv, kArial, 9.75, true);
  fraConfirmeSuppElv.Move(7560, 240, 1695, 1935);
  fraConfirmeSuppElv.setCaption(QStringLiteral("Confirmation"));
  fraConfirmeSuppElv.setBackColor(RGB(192, 255, 255));
  lblCmdCSE.Move(120, 360, 1455, 615);
  boutonÉtiquette(lblCmdCSE, QStringLiteral("Suppressions OK"), 9.75);
  lblCmdAnnSE.Move(120, 1200, 1455, 615);
  boutonÉtiquette(lblCmdAnnSE, QStringLiteral("Annuler les suppressions"), 9.75);
  lblCmdRetEffElv.Move(120, 5400, 2175, 375);
  boutonÉtiquette(lblCmdRetEffElv, QStringLiteral("<<  RETOUR"), 15.75);
  lblInfSuppElv.Move(2400, 4800, 6855, 1095);
  lblInfSuppElv.setCaption(QString());
  platform::setFont(lblInfSuppElv, kArial, 12, true);
  lblInfSuppElv.setFontItalic(true);
  lblInfSuppElv.setAlignment(platform::vbCenter);
  lblInfSuppElv.setForeColor(vbBlue);
  lblInfSuppElv.setBackColor(vbCyan);

  // Visibility is set for both groups, shown and hidden, because at a reload an earlier use may
  // have left a frame open or the pictures hidden.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &fraEcritCode, &FraNewCode, &fraSuppElv, &fileSuppElv, &lstSuppElv, &fraConfirmeSuppElv})
    c->setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &picBonjour, &picQuitter, &picIcone, &picIcone2, &txtEcritCode, &txtNewCode, &cmdNewCodeOk})
    c->setVisible(true);
  // A code typed before the page was left must not be waiting in its box when the page comes back.
  txtEcritCode.setText(QString());
  txtNewCode.setText(QString());
  lstSuppElv.Clear();
}

void depart1::créeMenus() {
  // Separators share the name "-" in the table, so each takes a numbered name, mnuSép1, mnuSép2
  // and so on, to keep its own place in menus_.
  int séparateurs = 0;
  for (const DescMenu& d : kMenus) {
    const bool séparateur = QLatin1String(d.nom) == QLatin1String("-");
    const QString nom = séparateur ? QStringLiteral("mnuSép%1").arg(++séparateurs) : QString::fromUtf8(d.nom);
    // A null parent puts the entry on the menu bar itself. A parent name that has not been met yet
    // also gives null, hence the order of the table.
    platform::Menu* parent = d.parent ? menus_.value(QString::fromUtf8(d.parent)) : nullptr;
    auto* m = add<platform::Menu>(nom, parent);
    m->setCaption(QString::fromUtf8(d.légende));
    menus_.insert(nom, m);
    if (d.protégée)
      protégées_.push_back(m);
    // The topic is copied into the handler and stored in NoInfo before the form opens, since that
    // field tells the form what to show: mnuRéseau, for example, sets 34.
    if (const int sujet = d.sujet)
      m->Click = [sujet] {
        module().NoInfo = sujet;
        ouvre(pages().Infos);
      };
  }
}

// Captions as designed, every menu shown, the protected entries disabled.
void depart1::menusDeDessin() {
  // Captions can change during a run, as when mnuChangeCodeSElv switches between allowing and
  // forbidding, so the table's texts are put back. Separators are left out because they are not
  // stored under "-", and menu() would find nothing to dereference.
  for (const DescMenu& d : kMenus)
    if (QLatin1String(d.nom) != QLatin1String("-"))
      menu(QString::fromUtf8(d.nom)).setCaption(QString::fromUtf8(d.légende));
  // std::as_const keeps the loop from detaching the Qt container, which would copy it if it were
  // shared.
  for (platform::Menu* m : std::as_const(menus_))
    m->setVisible(true);
  ouvreZone(false);
}

// The name must be one that créeMenus() stored: an unknown one gives a null pointer, which is
// dereferenced without a check.
platform::Menu& depart1::menu(const QString& nom) const { return *menus_.value(nom); }

// Called once, from the constructor. A reload does not come back here, so the handlers have to
// stay valid for the whole life of the form.
void depart1::relieÉvénements() {
  picIcone.Paint = [this] { picIcone_Paint(); };
  picBonjour.Click = [this] { picBonjour_Click(); };
  picQuitter.Paint = [this] { picQuitter_Paint(); };
  picQuitter.MouseMove = [this](int, int, double, double) { picQuitter_MouseMove(); };
  picQuitter.Click = [this] { mnuQuitter_Click(); };

  // The key is passed on by reference, so the handler can change it for the text box as well as
  // read it.
  txtEcritCode.KeyPress = [this](int& k) { txtEcritCode_KeyPress(k); };
  txtNewCode.KeyPress = [this](int& k) { txtNewCode_KeyPress(k); };
  cmdNewCodeOk.Click = [this] { cmdNewCodeOk_Click(); };

  dirSuppElv.Click = [this] { dirSuppElv_Click(); };
  dirSuppElv.KeyPress = [this](int& k) { dirSuppElv_KeyPress(k); };
  lblCmdSuppElv.Click = [this] { lblCmdSuppElv_Click(); };
  lstSuppElv.Click = [this] { lstSuppElv_Click(); };
  lblCmdCSE.Click = [this] { lblCmdCSE_Click(); };
  lblCmdAnnSE.Click = [this] { lblCmdAnnSE_Click(); };
  lblCmdRetEffElv.Click = [this] { lblCmdRetEffElv_Click(); };
  // Under the mouse a button label gets a border; over the frame's
  // background neither keeps one.
  lblCmdSuppElv.MouseMove = [this](int, int, double, double) { lblCmdSuppElv.setBorderStyle(1); };
  lblCmdRetEffElv.MouseMove = [this](int, int, double, double) { lblCmdRetEffElv.setBorderStyle(1); };
  // Entering one button does not clear the other's border; the frame's background between them
  // clears both.
  fraSuppElv.MouseMove = [this](int, int, double, double) {
    lblCmdSuppElv.setBorderStyle(0);
    lblCmdRetEffElv.setBorderStyle(0);
  };

  // Entries whose handler is a plain method of the form. The change of the teacher's code has a
  // single handler for the hard disk and floppy menus alike.
  const std::pair<const char*, void (depart1::*)()> entrées[] = {
      {"mnuQuitter", &depart1::mnuQuitter_Click},
      {"mnuRésHD", &depart1::mnuRésHD_Click},
      {"mnuRésD", &depart1::mnuRésD_Click},
      {"mnuEcriCodHD", &depart1::mnuEcriCodHD_Click},
      {"mnuEcriCodD", &depart1::mnuEcriCodD_Click},
      {"mnuVerrouHD", &depart1::mnuVerrouHD_Click},
      {"mnuVerrouD", &depart1::mnuVerrouD_Click},
      {"mnuChangeCodEnseignHD", &depart1::mnuChangeCodEnseignHD_Click},
      {"mnuChangeCodEnseignD", &depart1::mnuChangeCodEnseignHD_Click},
      {"mnuBasculeHD", &depart1::mnuBasculeHD_Click},
      {"mnuImposerEx", &depart1::mnuImposerEx_Click},
      {"mnuSupp1Elv", &depart1::mnuSupp1Elv_Click},
      {"mnuSuppXElv", &depart1::mnuSuppXElv_Click},
      {"mnuVider1Classe", &depart1::mnuVider1Classe_Click},
  };
  // The pointer is copied into h because a C++17 lambda cannot capture a structured binding by its
  // name; the mode of the results entries below is copied for the same reason.
  for (const auto& [nom, handler] : entrées)
    menu(QString::fromUtf8(nom)).Click = [this, h = handler] { (this->*h)(); };

  // These four entries differ only by the mode handed to ouvreRésultats().
  const std::pair<const char*, int> résultats[] = {
      {"mnuResElvHD", ParElève}, {"mnuResExerHD", ParExercice},
      {"mnuLireRésD", Disquette}, {"mnuRésultatsJour", DuJour},
  };
  for (const auto& [nom, mode] : résultats)
    menu(QString::fromUtf8(nom)).Click = [this, m = mode] { ouvreRésultats(m); };

  menu(QStringLiteral("mnuOptAvancées")).Click = [] { ouvre(pages().OptAvan); };
  menu(QStringLiteral("mnuConcours")).Click = [] { ouvre(pages().Concours); };
  menu(QStringLiteral("mnuToutFaire")).Click = [] { ouvre(pages().ToutFaireInfos); };
  menu(QStringLiteral("mnuConfigEcran")).Click = [] {
    // The choice goes in before the page opens, because it tells Divers which of its parts to
    // show.
    module().ChoixDivers = 1;
    ouvre(pages().Divers);
  };
}

// ---- public methods -------------------------------------------------------

void depart1::CorrSyst(const QString& fichier, int NoElem, const QString& NewVar) {
  // The qualified name is required: without it the call would find this same method and recurse
  // without end.
  vantelo::CorrSyst(fichier, NoElem, NewVar);
}

// Qualified for the same reason, to reach the shared routine and not the method itself. The text
// is converted in place.
void depart1::ascii_ansi(QString& phrase) { common::ascii_ansi(phrase); }

void depart1::SauveEA(const QString&, const QString&, const QString&) {
  // The launcher keeps no active-pupil file: the programs write it.
}

// ---- events of the home page ----------------------------------------------

void depart1::Form_Load() {
  // The design has to come first: it overwrites captions, visibility and menu states, and would
  // undo what the start-up sequence sets. The version label comes last and is placed from where
  // the other controls then stand.
  reprendLeDessin();
  SéquenceDémarrage();
  placeLaVersion();
}

// A form loaded again starts from its design, as a newly loaded one does:
// the platform puts back the places, sizes and fonts the screen scaling
// multiplied; the captions, the frames, the menus and the form's own values
// come back here.
void depart1::reprendLeDessin() {
  // At the first load the constructor has just laid out the form, so nothing but the flag is set;
  // the work below starts with the second load.
  if (!dessinRelevé_) {
    dessinRelevé_ = true;
    return;
  }
  dessine();
  menusDeDessin();
  ModeSuppression = 0;
  // Index 0 is a real place in a list, so "nothing marked" has to be -1.
  DernierMarqué = -1;
  NomsMarqués.clear();
  PlacesMarquées.clear();
  nouveauCode_.clear();
  // Lets the trace boxes of the painting appear again after this load.
  traceDuDessin_ = false;
}

void depart1::Form_Activate() { afficheIcônes(); }

void depart1::Form_Click() {}

// Takes away the border that picQuitter_MouseMove() gave the button, once the mouse is back over
// the page.
void depart1::Form_MouseMove(int, int, double, double) { picQuitter.setBorderStyle(0); }

void depart1::Form_Paint() {
  const Dessin fait = peins();
  // When a sheet is missing, the stacking order of the title and the icon is left as it is.
  if (fait == Dessin::Complet) {
    lblTitre.ZOrder(1);
    picIcone.ZOrder(0);
  }
  // The trace boxes of the painting wait until the paint is over: a box
  // cannot open inside it. A run with the trace on ends after them.
  if (module().ModeEspion != 0 && !traceDuDessin_) {
    // Set before the timer is started, so that further paints arriving in the meantime do not
    // queue a second series of boxes.
    traceDuDessin_ = true;
    // With this as the context, Qt drops the call if the form is destroyed first. The result is
    // captured by value because the local variable is gone by then.
    QTimer::singleShot(0, this, [this, fait] { montreTraceDuDessin(fait); });
  }
}

depart1::Dessin depart1::peins() {
  QImage fond;
  try {
    // The tile is read once and then painted 23 × 21 = 483 times; reading it inside the loop would
    // load it from the sheet each time.
    fond = cellule(kPlancheImages, kFond);
  } catch (const platform::FileError&) {
    // A missing sheet ends the painting where it is; the page stays usable.
    return Dessin::Rien;
  }
  for (int i = 0; i < kColonnesFond; ++i)
    for (int j = 0; j < kRangéesFond; ++j)
      PaintPicture(fond, i * kFond.largeur, j * kFond.hauteur);
  afficheBonjour();
  try {
    // The image is thrown away: the call just finds out whether the second sheet can be read. The
    // button is drawn by picQuitter_Paint().
    cellule(kPlancheBoutons, kQuitter);
  } catch (const platform::FileError&) {
    return Dessin::Fond;
  }
  return Dessin::Complet;
}

// With both sheets, the version stands under the title's right end, level
// with the foot of the quit button. It is in place before the first paint:
// a control moved while painting paints the page again.
void depart1::placeLaVersion() {
  // The same two sheets decide whether peins() reaches Dessin::Complet. Without both, the label
  // keeps the empty caption and the place that dessine() gave it.
  if (!platform::fileExists(kPlancheImages) || !platform::fileExists(kPlancheBoutons))
    return;
  // The label's height on the page is worked out from the quit button, so the button has to be in
  // its final place first.
  placeQuitter();
  lblVersion.setCaption(QStringLiteral("Version du 5 avril 2013") + vbCrLf +
                        QStringLiteral("Édition pour Linux"));
  // At the design sizes the left is 480 + 8655 - 1935 = 7200. With the button's top at 5775, the
  // label's top is 5775 + 1275 - 495 = 6555.
  lblVersion.setLeft(lblTitre.Left() + lblTitre.Width() - lblVersion.Width());
  lblVersion.setTop(picQuitter.Top() + picQuitter.Height() - lblVersion.Height());
}

void depart1::montreTraceDuDessin(Dessin fait) {
  // The boxes follow how far the painting got: number 8 alone without the first sheet, up to
  // number 10 without the second, and up to number 11 when it was complete.
  espion(QStringLiteral("Espion No 8"), QStringLiteral("début de l'affichage"));
  if (fait == Dessin::Rien)
    return;
  espion(QStringLiteral("Espion No 9"), QStringLiteral("chargement de <iconesvt.bmp> : fait"));
  espion(QStringLiteral("Espion No 10"), QStringLiteral("Affichage des icônes : prêt"));
  if (fait != Dessin::Complet)
    return;
  espion(QStringLiteral("Espion No 11"), QStringLiteral("Fin de l'affichage. Remettez <espion.txt> à zéro."));
  // espion() tests ModeEspion for itself but this call does not: it relies on Form_Paint()
  // scheduling the trace with the mode on.
  platform::EndProgram();
}

// The greeting, centred in its picture, and the picture centred on the form.
void depart1::afficheBonjour() {
  picBonjour.Cls();
  const QString bonjour = module().PréfixeLecteur == QLatin1String("a:")
      ? QStringLiteral("Bonjour. Insère ta disquette et clique ici >>>.")
      : QStringLiteral("Bonjour. Pour travailler clique ici   > ¤ <");
  // The text is measured with the font that dessine() gave the picture, so that font must be set
  // before the first paint.
  const double h = picBonjour.TextHeight(bonjour);
  const double w = picBonjour.TextWidth(bonjour);
  // The floor applies before the halving, so the result can end in .5: for a text 600 high in a
  // picture of 1335, it is 735 / 2 = 367.5. Print() then starts from this point.
  picBonjour.CurrentY = std::floor(picBonjour.Height() - h) / 2;
  picBonjour.CurrentX = std::floor(picBonjour.Width() - w) / 2;
  picBonjour.setLeft((Width() - picBonjour.Width()) / 2);
  picBonjour.Print(bonjour);
  // The notice is as wide as the greeting by design, so sharing its left edge keeps the two lined
  // up.
  lblAvertis.setLeft(picBonjour.Left());
}

void depart1::afficheIcônes() {
  QImage icône, icône2;
  try {
    // Both cells are read before anything moves, so a missing sheet leaves the two pictures as
    // they were and not half updated.
    icône = cellule(kPlancheImages, kIcone);
    icône2 = cellule(kPlancheImages, kIcone2);
  } catch (const platform::FileError&) {
    return;
  }
  // The icons stand on the blue band, one at each end. At the design sizes the top is 2280 - 1320
  // = 960, and the second icon's left is 480 + 8655 - 1260 = 7875.
  picIcone.Move(picIcone.Left(), lblBande.Top() - kIcone.hauteur, kIcone.largeur, kIcone.hauteur);
  dessineCellule(picIcone, icône);
  picIcone2.Move(lblBande.Left() + lblBande.Width() - kIcone2.largeur, picIcone.Top(),
                 kIcone2.largeur, kIcone2.hauteur);
  dessineCellule(picIcone2, icône2);
}

// The quit button keeps its cell's size on every screen, under the notice.
void depart1::placeQuitter() {
  // At the design sizes the top is 5040 + 735 = 5775, right under the notice; the left is kept as
  // it stands.
  picQuitter.Move(picQuitter.Left(), lblAvertis.Top() + lblAvertis.Height(), kQuitter.largeur,
                  kQuitter.hauteur);
}

// Redraws both icons, since picIcone2 has no paint handler of its own.
void depart1::picIcone_Paint() { afficheIcônes(); }

void depart1::picQuitter_Paint() {
  // Done outside the try, so the button has its place and size even when its picture cannot be
  // read.
  placeQuitter();
  try {
    dessineCellule(picQuitter, cellule(kPlancheBoutons, kQuitter));
  } catch (const platform::FileError&) {
    // No sheet: the button stays blank.
  }
}

void depart1::picQuitter_MouseMove() { picQuitter.setBorderStyle(1); }

void depart1::picBonjour_Click() {
  // The work page is reached without a pupil having opened the results viewer, so a flag left over
  // from an earlier visit is cleared.
  module().RésultatsParElv = 0;
  Unload();
  common::ensuiteMontre<depart2>();
}

void depart1::mnuQuitter_Click() {
  const int réponse = platform::MsgBox(
      QStringLiteral("Souhaitez-vous vraiment quitter les Logiciels Vantelo ?"), platform::vbYesNo,
      QStringLiteral("CONFIRMEZ"));
  // Any answer other than Yes leaves the page and the clipboard untouched.
  if (réponse != platform::vbYes)
    return;
  Unload();
  // The suite's programs hand records to one another through the clipboard, so it is emptied
  // before the end and none outlives this run.
  platform::Clipboard::Clear();
  platform::EndProgram();
}

void depart1::espion(const QString& titre, const QString& texte) const {
  // Callers may call this at any step without a test of their own: with ModeEspion at 0 it does
  // nothing.
  if (module().ModeEspion != 0)
    platform::MsgBox(texte, platform::vbOKOnly, titre);
}

} // namespace vantelo
