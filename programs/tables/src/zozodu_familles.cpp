// The family stages of the course form, in the frame fra1: one step per
// click on the arrow, the step named by its code ("12-3": step 12 of
// stage D). Stages D and E, the guards of Five and the cousins of Nine,
// run one script on their own data.
#include "zozodu.h"

#include "cartes.h"
#include "familles.h"
#include "style.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <cmath>

namespace tables {
namespace {

const QString LF = QStringLiteral("\n");
// Twips per pixel. HautImage and GaucheImage are kept in pixels while controls are placed in
// twips, so a position is divided by this on the way in and multiplied by it on the way out:
// HautImage 100 is a Top of 1500.
constexpr int kPixel = 15;
// cacheCartes runs over cards 0 to 20, so that many must be loaded before a stage opens.
constexpr int kNbCartes = 21;
constexpr int kNbTouches = 9;
// The size of a close-up card in twips. At 15 twips per pixel it is the 195 by 283 pixels that
// nombreSérie uses for the first number.
constexpr double kLargeurCarte = 2925, kHauteurCarte = 4245;

// Step first, stage second: code(12, 3) gives "12-3". The texts, the verdicts and the lists of
// questions are looked up by this string, and the verdict effects are sorted by its ending ("-5",
// "-7"), so the format cannot change in one place alone.
QString code(int phase, int étape) { return QString::number(phase) + u'-' + QString::number(étape); }

// The instructions of stages D and E: the code, its text.
const std::vector<std::pair<const char*, const char*>> kConsignes{
    {"1-3", "Pour faire partie de la garde du Cinq,\n\nil suffit d'avoir <0> ou <5> comme chiffre de l'unité."},
    {"2-3", "Voilà donc la garde du Cinq :\n\nle chiffre de l'unité est bien <0> ou <5>."},
    {"3-3", "\nClique sur TOUS les gardes du Cinq\n\net UNIQUEMENT sur eux."},
    {"6-3", "\nVoyons ces gardes de plus près."},
    {"7-3", "La cuirasse de ces gardes est ornée de 2 couleurs :\nla couleur du 5, bien sûr et une autre couleur.\n"
            "Découvre cette deuxième couleur en cliquant sur les gardes."},
    {"8-3", "Sélectionne une opération à compléter et clique sur la bonne réponse."},
    {"10-3", "Retrouve les mêmes réponses, mais sans l'aide des gardes."},
    {"12-3", "Trouve les 2 opérations qui correspondent au No du garde qui apparaît."},
    {"1-4", "Comme la reine, les cousins sont 9.\n\nSi tu additionnes les 2 chiffres de leurs numéros, tu obtiens "
            "toujours 9."},
    {"2-4", "Voilà donc la reine et ses cousins 9 :\n\nla somme des chiffres de chacun est bien < 9 >."},
    {"3-4", "\nClique sur TOUS les cousins 9\n\net UNIQUEMENT sur eux."},
    {"6-4", "\nVoyons ces cousins de plus près."},
    {"7-4", "Comme la cuirasse des gardes du 5, la tunique des cousins du 9 est ornée de 2 couleurs :\nla couleur du "
            "9, bien sûr et une autre couleur.\nDécouvre cette deuxième couleur en cliquant sur les cousins."},
    {"8-4", "Sélectionne une opération à compléter et clique sur la bonne réponse.\nAttention, deux gardes du 5 se "
            "sont glissés parmi les cousins du 9.\nUne petite astuce : la réponse, c'est le chiffre des dizaines "
            "+1.\nExemple : 72 . Le chiffre des dizaines est 7. La réponse est 8."},
    {"10-4", "Retrouve les mêmes réponses, mais sans l'aide des cousins."},
    {"12-4", "Trouve les 2 opérations qui correspondent au No qui apparaît."},
    {"1-6", "Voici la reine : 3 couleurs donc 3 familles : 6, 4 et 9,\n\ndonc 3 opérations : (6x6)  (4x9) et (9x4)."},
    {"2-6", "Voici le roi. C'est le plus beau avec 4 couleurs donc 4 familles : 8, 3, 4 et 6,\n\ndonc 4 "
            "opérations :  (3x8)  (8x3)  (6x4)  (4x6)."},
    {"3-6", "Clique sur les 7 opérations qui correspondent au roi et à la reine."},
    {"4-6", "\nMême chose, mais sans les dessins.\n\nRappel : le roi 24 et la reine 36."},
    {"7-6", "\nEcris les 3 opérations qui correspondent à la reine 36."},
    {"8-6", "\nEcris les 4 opérations qui correspondent au roi 24."},
    {"9-6", "Une petite révision ne fera pas de mal.\n\nTu écriras 2, 3 ou 4 opérations selon le nombre qui "
            "s'affichera."},
    {"10-6", "\nTrouve les 2 opérations qui correspondent à ce numéro."},
    {"14-6", "\nTrouve les 2 opérations qui correspondent à ce numéro."},
    {"11-6", "\nTrouve l'opération qui correspond à ce numéro."},
    {"13-6", "\nTrouve l'opération qui correspond à ce numéro."},
    {"12-6", "\nTrouve les 3 opérations qui correspondent à ce numéro."},
    {"16-6", "\nTrouve les 4 opérations qui correspondent à ce numéro."},
    {"1-5", "Les voici :\n\nTu vas essayer de t'en souvenir."},
    {"2-5", "Pourquoi carrés?\n\nParce qu'on peut les représenter par des carrés, alors que les gardes, par "
            "exemple, sont représentés par des rectangles."},
    {"3-5", "\nClique sur TOUS les carrés.\n\nCe n'est guère difficile!!"},
    {"6-5", "\nVoyons ces carrés de plus près."},
    {"7-5", "La tunique des carrés n'a qu'une seule couleur :\n"},
    {"8-5", "Sélectionne un nombre et écris la multiplication qui lui correspond.\n\nAttention, il y a des carrés "
            "et des non carrés."},
    {"12-5", "Sélectionne un nombre et écris la multiplication qui lui correspond.\n\nAttention, il y a des carrés "
             "et des non carrés."},
    {"10-5", "\nMême chose, mais sans le secours des images."},
    {"14-5", "\nClique sur l'opération qui correspond au nombre rouge."},
    {"1-7", "Les voici."},
    {"2-7", "Clique sur les courtisans.\n\nRAPPEL : ils ne sont ni gardes du 5, ni cousins du 9."},
    {"5-7", "Voici 4 courtisans qui appartiennent tous à la famille des 7.\nNote que 42 est le double de 21 et que "
            "56 est le double de 28.\n\nTrouve les nombres qui permettent de compléter les 4 opérations."},
    {"6-7", "Recommence, mais sans le secours des images."},
    {"8-7", "Les 4 derniers courtisans sont 12, 18, 32 et 48.\nEcris les 2 opérations qui correspondent à 12.\n\n"
            "Je te rappelle que le 2 ne fait pas partie de la cour du roi."},
    {"9-7", "18, c'est < 2 x 9 > ou < 9 x 2 >.\n\nMais la famille 2 n'est pas à la cour du roi."},
    {"10-7", "\nEcris les 2 opérations qui correspondent à 32."},
    {"11-7", "\nEcris les 2 opérations qui correspondent à 48."},
    {"13-7", "\nTrouve les 2 opérations qui correspondent à ce numéro."},
};


// The verdicts of the card searches: no error, 1 or 2, more.
struct VerdictRecherche {
  const char* code;
  // Indexed by the verdict, 0 to 2. In kVerdictsRoi the limit between the second and the third
  // text depends on the step; AffTextePhase works it out.
  const char* textes[3];
};
// Kept apart from kVerdictsRoi because a faultless search found here also moves NoPhase from 4 to
// 5. The next click on the arrow then plays step 6 and jumps over step 5, which closes the stage
// as unfinished.
const std::array<VerdictRecherche, 2> kVerdictsRecherche{{
    {"4-3",
     {"Voilà qui est parfait.", "Tu dois pouvoir faire mieux.\n\nRecommence cette recherche des gardes du Cinq.",
      "Je crois que tu as fait n'importe quoi.\n\nRecommence l'étape de la garde du Cinq."}},
    {"4-4",
     {"Voilà qui est parfait.", "Tu dois pouvoir faire mieux.\n\nRecommence cette recherche des cousins du Neuf.",
      "Je crois que tu as fait n'importe quoi.\n\nRecommence l'étape des cousins 9 de la reine."}},
}};

// The caption of each stage's frame and its introduction.
struct Ouverture {
  const char* légende;
  const char* texte;
};
// Indexed by the stage number less 3, so the order is that of stages 3 to 7: squares are stage 5,
// king and queen stage 6, courtiers stage 7.
const Ouverture kOuvertures[] = {
    {" La garde du cinq", "\nLa garde du Cinq a un secret,\n\nmais tout le monde est au courant!"},
    {" Les cousins de la reine", "\nNouveau secret : la reine a des cousins\n\nqui lui sont très dévoués."},
    {" Les petits cousins carrés de la reine",
     "\nLa reine est carrée.\n\nElle a des petits cousins, carrés comme elle."},
    {" Le roi et la reine", "\nTu connais déjà la reine. Elle est carrée.\n\nElle fait partie aussi de la famille des 9."},
    {" Les courtisans", "\nIl reste 8 courtisans qui ne sont ni des gardes du 5,\nni des cousins du 9, ni des carrés.\n\n"
                        "Ils ne sont ni roi, ni reine, bien sûr."},
};

// The verdicts of stage G's lists: no error, 1 or 2 (1 to 5 for the
// series), more.
const std::vector<VerdictRecherche> kVerdictsRoi{
    {"5-6",
     {"\nCe sans faute te permet de continuer.", "\n1 ou 2 erreurs : essaie de ne plus les faire.",
      "\nTrop d'erreurs : \n\nmieux vaut revoir le roi et la reine depuis le début."}},
    {"6-6", {"Clique sur la flèche de droite pour continuer.", "\nClique sur la flèche de droite pour revenir au début.", ""}},
    {"18-6",
     {"Voilà qui est parfait.", "Quelques petits réglages, et ce sera un sans faute.",
      "Je pense que tu as besoin de revoir le roi et la reine depuis le début."}},
    {"4-5",
     {"Voilà qui est parfait.\n\n", "Tu dois pouvoir faire mieux.\n\n",
      "Je crois que tu as fait n'importe quoi.\n\nRecommence l'étape des carrés."}},
    {"9-5",
     {"\n\nTout est juste.", "\n\nUne ou deux erreurs, ça peut s'arranger.",
      "\n\nTu as sans doute besoin de revoir les carrés."}},
    {"13-5",
     {"\n\nVoilà un sans faute.", "\n\nEncore un petit coup, et ce sera parfait.",
      "\nEncore trop d'erreurs.\n\nOn va revenir un peu en arrière."}},
    {"25-5",
     {"Voilà qui est parfait.", "Quelques petits réglages, et ce sera un sans faute.",
      "Je pense que tu as besoin de revoir les cousins carrés depuis le début."}},
    {"3-7",
     {"Tu as trouvé les courtisans.", "Tu dois pouvoir faire mieux.\n\nRecommence cette recherche des courtisans.",
      "Je crois que tu as fait n'importe quoi.\n\nRecommence l'étape des courtisans."}},
    {"7-7",
     {"Parfait. Maintenant, tu vas voir les autres courtisans.", "1 petite erreur. Tu vas corriger cela bien vite.",
      "Il n'y avait pourtant pas beaucoup de questions.\n\nTu vas revoir la famille du 7."}},
    {"12-7",
     {"\n\nVoilà un sans faute. C'est bien.", "\n\nEncore un petit coup, et ce sera parfait.",
      "\nEncore trop d'erreurs.\n\nOn va revenir un peu en arrière."}},
    {"21-7",
     {"Voilà qui est parfait.\n\nTu en as fini avec les courtisans.",
      "1 ou 2 erreurs, ce n'est pas grave.\n\nJe suis sûr que tu vas arranger cela.",
      "Je pense que tu as besoin de revenir un peu en arrière."}},
};

// Indexed by NoEtape - 3 like the openings. Stage 6 has no search among cards; its entry keeps the
// courtiers' text at index 4.
const char* const kDéjàTrouvé[] = {"Ce garde du Cinq a déjà été trouvé.", "Ce cousin 9 a déjà été trouvé.",
                                   "Ce carré a déjà été trouvé.", "", "Ce courtisan a déjà été trouvé."};

} // namespace

// ---- design ---------------------------------------------------------------------------

void Zozodu::dessineFamilles() {
  lbl1.Move(360, 360, 7575, 1155);
  lbl1.setBackColor(platform::QBColor(10));
  lbl1.setForeColor(platform::vbBlue);
  lbl1.setAlignment(platform::vbCenter);
  lbl1.setWordWrap(true);
  platform::setFont(lbl1, QStringLiteral("Arial"), 9, true);
  lbl1.setFontItalic(true);
  lstq1.Move(3600, 1440, 1695, 3870);
  lstRép1.Move(5280, 1440, 1095, 3870);
  for (platform::ListBox* l : {&lstq1, &lstRép1}) {
    platform::setFont(*l, QStringLiteral("Arial"), 20.25, false);
    l->setVisible(false);
  }
  // Wide enough for its caption.
  fracalculette1.Move(6360, 1800, 1935, 1575);
  fracalculette1.setCaption(QStringLiteral("Clique sur la réponse"));
  fracalculette1.setBackColor(platform::vbCyan);
  platform::setFont(fracalculette1, QStringLiteral("Arial"), 8.25, true);
  fracalculette1.setVisible(false);
  // Key 0 is the model of the pad: PrépareCalculette reads its place and size to lay out the
  // others 100 twips apart. With these values the columns start at 240, 715 and 1190, and the last
  // row ends at 1565, just above the display at 1680.
  platform::Label& k0 = lblCalculette1(0);
  k0.Move(240, 240, 375, 375);
  k0.setAlignment(platform::vbCenter);
  k0.setBackColor(platform::vbBlue);
  k0.setForeColor(platform::vbYellow);
  k0.setBorderStyle(1);
  platform::setFont(k0, QStringLiteral("Arial"), 12, true);
  lblAffCalculette1.Move(120, 1680, 855, 375);
  lblAffCalculette1.setAlignment(platform::vbCenter);
  lblAffCalculette1.setBackColor(platform::vbWhite);
  platform::setFont(lblAffCalculette1, QStringLiteral("Arial"), 12, true);
  lblScore1.Move(6240, 4920, 975, 375);
  lblScore1.setBackColor(platform::vbCyan);
  lblScore1.setVisible(false);
  Label1.Move(6960, 4560, 1095, 375);
  Label1.setBackColor(platform::vbCyan);
  // The step counter is read by the pupil and the teacher: a readable size.
  platform::setFont(Label1, QStringLiteral("Arial"), 9.75, true);
  imaSuite1.Move(7680, 4920, 375, 375);
  styleFlèche(imaSuite1);
  platform::setFont(imaSuite1, QStringLiteral("Arial"), 9.75, true);
}

void Zozodu::relieFamilles() {
  imaSuite1.Click = [this] { imaSuite1_Click(); };
  imaSuite1.MouseMove = [this](int, int, double, double) { imaSuite1.setBorderStyle(1); };
  // The pointer moving over the frame is what shows that it has left the arrow, so the border set
  // by the arrow's own MouseMove is taken off here.
  fra1.MouseMove = [this](int, int, double, double) { imaSuite1.setBorderStyle(0); };
  lstq1.Click = [this] { lstq1_Click(); };
  // The lists and the cards can overlap. A right click brings the questions to the front, and on
  // the answers it puts the help card away.
  lstq1.MouseUp = [this](int button, int, double, double) {
    if (button == platform::vbRightButton)
      lstq1.ZOrder(0);
  };
  lstRép1.MouseUp = [this](int button, int, double, double) {
    if (button == platform::vbRightButton)
      picCartes1(1).setVisible(false);
  };
  lblCalculette1.Click = [this](int i) { lblCalculette1_Click(i); };
  picCartes1.Click = [this](int i) { picCartes1_Click(i); };
  // A text partly hidden by the cards can still be read.
  lbl1.MouseUp = [this](int button, int, double, double) {
    if (button == platform::vbRightButton)
      platform::MsgBox(lbl1.Caption());
  };
}

void Zozodu::créeFamilles() {
  // Key 0 exists from the design; keys 1 to 8 are copies that must be loaded before
  // PrépareCalculette first places them.
  for (int i = 1; i < kNbTouches; ++i)
    lblCalculette1.Load(i);
  // Rounded to the nearest pixel: a Top of 2000 twips gives 133.
  HautImage = int16_t(std::lround(pic1.Top() / kPixel));
}

// ---- opening and ending --------------------------------------------------------------------

void Zozodu::ouvreFamille(int étape) {
  // Tested before any state is touched: when the sheets cannot be read, the bar comes back and the
  // stage's letter is left as it was.
  if (!planchesEtapeLisibles()) {
    montreBarre();
    return;
  }
  NoEtape = int16_t(étape);
  // Step 0 is the introduction. The arrow adds one before it plays a step, so the first click runs
  // step 1.
  NoPhase = NbErreurs = 0;
  lettre(étape + 1, u'C');
  placeAutourDeLaFlèche(fra1, imaSuite1);
  fra1.setCaption(QString::fromUtf8(kOuvertures[étape - 3].légende));
  cacheCartes();
  pic1.setVisible(false);
  // The pair exercises disable this list once a number is answered, so a stage abandoned at that
  // point would leave it dead for the next one.
  lstq1.setEnabled(true);
  lstq1.setVisible(false);
  lstRép1.setVisible(false);
  fracalculette1.setVisible(false);
  lblScore1.setCaption(QString());
  Label1.setCaption(QString());
  lbl1.setCaption(QString::fromUtf8(kOuvertures[étape - 3].texte));
  imaSuite1.setVisible(true);
  fra1.setVisible(true);
}

// The stage left unfinished: its letter stays "C", to redo.
void Zozodu::finFamilleInachevée() {
  cacheCartes();
  fra1.setVisible(false);
  // Clearing the counters here keeps a stage that ended early from passing its errors or its rank
  // on to the next one.
  NoPhase = Rang = NbErreurs = NbCibles = 0;
  montreBarre();
}

void Zozodu::cacheCartes() {
  for (int i = 0; i < kNbCartes; ++i)
    picCartes1(i).setVisible(false);
}

// ---- the arrow -------------------------------------------------------------------------------

void Zozodu::imaSuite1_Click() {
  // NoPhase is raised before the step is played. Code that wants to send the pupil to step n
  // therefore sets NoPhase to n - 1: 7 replays step 8, and 24 leads to the verdict of step 25. The
  // step receives its number by value, so changing NoPhase while it runs affects only the next
  // click.
  ++NoPhase;
  Label1.setCaption(signé(NoPhase));
  // Whatever a court game left, the stages paint their own cards.
  CibleImage = 0;
  if (NoEtape == 3 || NoEtape == 4)
    étapeGardes(NoPhase);
  else if (NoEtape == 6)
    étapeRoiReine(NoPhase);
  else if (NoEtape == 7)
    étapeCourtisans(NoPhase);
  else if (NoEtape == 5)
    étapeCarrés(NoPhase);
  // Done once the step has painted and placed its cards, since their final places decide what the
  // frame has to hold.
  tientLesCartes();
}

void Zozodu::tientLesCartes() {
  // A step may just have closed the stage and hidden the frame; nothing is then left to adjust.
  if (fra1.Visible())
    tientCeQuIlMontre(fra1, {&imaSuite1, &Label1, &lblScore1});
}

void Zozodu::étapeRoiReine(int phase) {
  const QString c = code(phase, NoEtape);
  switch (phase) {
  case 1:
    AffTextePhase(c);
    DécoupeImage(0, 441, 1988, 220, 220, GaucheImage, int16_t(HautImage + 60));
    picCartes1(0).setVisible(true);
    return;
  case 2: {
    AffTextePhase(c);
    // Its foot level with the queen's.
    const int16_t pied = int16_t(std::lround(picCartes1(0).Height() / kPixel) + HautImage + 60 - 284);
    // The king is 284 pixels high and the queen 220, set at HautImage + 60. With those heights the
    // queen's foot is at HautImage + 280, so the king starts at HautImage - 4.
    DécoupeImage(1, 779, 283, 196, 284, int16_t(GaucheImage + 226), pied);
    picCartes1(1).setVisible(true);
    return;
  }
  case 3:
    pic1.setVisible(false);
    imaSuite1.setVisible(false);
    Rang = NbErreurs = 0;
    RemplitListes(c);
    AffTextePhase(c);
    return;
  // The seven operations again without the figures. NbCibles is not set here: it is still the 7
  // given by RemplitListes for step 3.
  case 4:
    cacheCartes();
    imaSuite1.setVisible(false);
    AffTextePhase(c);
    Rang = NbErreurs = 0;
    RemplitListes(c);
    return;
  // Steps 5 and 6 both judge the errors of step 4, so NbErreurs must survive between them. Step 5
  // gives the verdict; step 6 acts on it: on to step 7 without error, back to step 1 after one or
  // two, out of the stage after more.
  case 5:
    AffTextePhase(c);
    return;
  case 6:
    cacheCartes();
    AffTextePhase(c);
    return;
  case 7:
  case 8:
    écritRoiReine(phase);
    return;
  case 9:
    AffTextePhase(c);
    lblAffCalculette1.setCaption(QString());
    lstRép1.setVisible(false);
    lstq1.Clear();
    return;
  case 18:
    AffTextePhase(c);
    return;
  case 19:
    // With 1 to 5 errors step 18 has already sent the pupil back to step 10, so this step is
    // reached either without error, for the game, or with 6 and more, which closes the stage.
    if (NbErreurs < 6) {
      NbErreurs = Rang = NbJustes = NbEssais = 0;
      PrépareJeu(QStringLiteral("19-6"));
      return;
    }
    fra1.setVisible(false);
    montreBarre();
    NbErreurs = Rang = NbJustes = NbEssais = 0;
    return;
  default:
    // Steps 10 to 17 take cards 0 to 7 of the table in order. Only the number is passed on;
    // AffCarteRoiReine finds the rest of the row by it.
    if (phase >= 10 && phase <= 17) {
      cacheCartes();
      NoQuestion = -1;
      NbTrouvés = 0;
      AffCarteRoiReine(QString::number(cartesRoiReine()[std::size_t(phase - 10)].nombre));
    }
    return;
  }
}

void Zozodu::effetsVerdictCarrés(const QString& c, int verdict) {
  const auto cacheExercice = [this] {
    for (platform::Control* x : std::initializer_list<platform::Control*>{&fracalculette1, &lstq1, &lstRép1})
      x->setVisible(false);
  };
  // Beyond two errors nothing is done here, and NbErreurs is left standing on purpose of the flow:
  // step 10 reads it and closes the stage at 3 or more.
  if (c == QLatin1String("9-5")) {
    if (verdict == 0)
      cacheExercice();
    else if (verdict == 1) {
      NoPhase = 7;
      Rang = NbErreurs = NbTouches = 0;
    }
  } else if (c == QLatin1String("13-5")) {
    if (verdict > 0) {
      // One or two errors replay step 12; more go back to step 7, the close-up of the squares. The
      // counters are cleared here because step 12, unlike step 8, does not clear them itself.
      NoPhase = verdict == 1 ? 11 : 6;
      Rang = NbErreurs = NbTouches = 0;
    }
    if (verdict == 2)
      cacheExercice();
  } else if (c == QLatin1String("25-5")) {
    if (verdict == 1) {
      NoPhase = 13;
      lstq1.setEnabled(true);
      picCartes1(1).setVisible(false);
      NbErreurs = Rang = NbPaires = 0;
    } else if (verdict == 2) {
      // NbErreurs keeps its value, since step 26 must still see more than 2 errors to close the
      // stage instead of starting the game.
      lstq1.setEnabled(true);
      lstq1.setVisible(false);
      lstRép1.setVisible(false);
      Rang = 0;
    }
  }
}

void Zozodu::étapeCarrés(int phase) {
  const QString c = code(phase, NoEtape);
  switch (phase) {
  case 1:
  case 2:
    AffTextePhase(c);
    AffBandeau(c);
    return;
  case 3:
    commenceRecherche(c, kRechercheCarrés, kCléCarrés, 5);
    return;
  case 4:
    AffTextePhase(c);
    return;
  // Follows from the errors of step 3. Without error a second search starts with the numbers
  // alone, played under this same step 5 and handled by retourneNuméro; one or two errors set
  // NoPhase to 2 to replay step 3; more end the stage.
  case 5:
    if (NbErreurs == 0) {
      lbl1.setCaption(LF + LF + QString::fromUtf8("Refais la même chose, mais juste avec les numéros."));
      imaSuite1.setVisible(false);
      cacheCartes();
      rangéeRecherche(kNumérosCarrés, HautImage * kPixel);
      CodeRéponses = kCléNumérosCarrés;
      NbCibles = 5;
      NbErreurs = Rang = 0;
    } else if (NbErreurs <= 2) {
      lbl1.setCaption(LF + LF + QString::fromUtf8("Recommence la recherche des carrés."));
      cacheCartes();
      NoPhase = 2;
      Rang = NbErreurs = NbCibles = 0;
    } else {
      finFamilleInachevée();
    }
    return;
  case 6:
    cacheCartes();
    AffTextePhase(c);
    return;
  case 7:
    éventail(kÉventailCarrés, 3300, 3300);
    AffTextePhase(c);
    return;
  case 8:
  case 12:
    // Step 12 shares the rest of this case but counts on others for its start: step 10 puts Rang
    // to 0 and NoQuestion to -1, and a replay finds the counters cleared by the verdict of step
    // 13.
    if (phase == 8) {
      lstRép1.Clear();
      NoQuestion = -1;
      Rang = NbErreurs = 0;
    }
    lblAffCalculette1.setCaption(QString());
    NbTouches = 0;
    RemplitListes(c);
    lstq1.setVisible(true);
    lstRép1.setVisible(true);
    PrépareCalculette();
    AffTextePhase(c);
    imaSuite1.setVisible(false);
    for (platform::Control* x : std::initializer_list<platform::Control*>{&lstq1, &lstRép1, &fracalculette1})
      x->ZOrder(0);
    return;
  case 9:
  case 13:
  case 25:
    AffTextePhase(c);
    return;
  case 10:
    cacheCartes();
    NoQuestion = -1;
    Rang = 0;
    lstRép1.Clear();
    // Step 9 has already sent one or two errors back to step 8, so the pupil arrives here with
    // none or with at least three. Setting NoPhase to 11 makes the next click play step 12.
    if (NbErreurs < 3) {
      AffTextePhase(c);
      NoPhase = 11;
      return;
    }
    NbErreurs = NbTouches = 0;
    for (platform::Control* x : std::initializer_list<platform::Control*>{&lstq1, &lstRép1, &fracalculette1})
      x->setVisible(false);
    finFamilleInachevée();
    return;
  case 14: {
    AffTextePhase(c);
    lstq1.setVisible(true);
    lstRép1.setVisible(true);
    fracalculette1.setVisible(false);
    Rang = NbPaires = 0;
    const int16_t haut = int16_t(std::lround(pic1.Top() / kPixel));
    DécoupeImage(0, 220, 1987, 220, 220, GaucheImage, haut);
    DécoupeImage(1, 0, 1987, 220, 220, int16_t(GaucheImage + 220), haut);
    picCartes1(0).setVisible(true);
    picCartes1(1).setVisible(false);
    imaSuite1.setVisible(false);
    RemplitListes(c);
    CodeRéponses = QStringLiteral("DHAFC");
    return;
  }
  case 26:
    if (NbErreurs > 2) {
      fraChuteN.setVisible(false);
      finFamilleInachevée();
      return;
    }
    PrépareJeu(QStringLiteral("26-5"));
    return;
  default:
    // The four numbers after that of step 14. posePlanche repaints the two cards without moving
    // them, so they stay where step 14 put them; card 1, the help, is hidden again and the answers
    // are blanked for the new number.
    if (phase >= 15 && phase <= 18) {
      const NombreSérie& n = kSérieCarrés[std::size_t(phase - 15)];
      posePlanche(kFichierCartes, 0, n.carte0.x, n.carte0.y, 3300, 3300);
      posePlanche(kFichierCartes, 1, n.carte1.x, n.carte1.y, 3300, 3300);
      picCartes1(0).setVisible(true);
      picCartes1(1).setVisible(false);
      imaSuite1.setVisible(false);
      for (int i = 0; i < lstRép1.ListCount(); ++i)
        lstRép1.setList(i, QString());
    }
    return;
  }
}

// Stage F's list: the lines answered are refused; from step 14 the
// operation of the red number.
void Zozodu::choisitCarré() {
  const bool répondue = NoQuestion < lstRép1.ListCount() && lstRép1.List(NoQuestion) == QStringLiteral(" OUI");
  if (NoPhase == 8 || (NoPhase >= 12 && NoPhase <= 25)) {
    if (répondue) {
      dejàFournie();
      return;
    }
  }
  if (NoPhase < 14 || NoPhase > 25)
    return;
  // Rang is the number of squares already found, so it points to the letter of the one on show:
  // with the key "DHAFC" and Rang 1 the right line is H, index 7.
  if (NoQuestion == indexLettre(Rang)) {
    lstRép1.setList(NoQuestion, QStringLiteral(" OUI"));
    imaSuite1.setVisible(true);
    // The fifth number is the last. NoPhase goes to 24 so that the next click gives the verdict of
    // step 25.
    if (++Rang == 5)
      NoPhase = 24;
    return;
  }
  picCartes1(1).setVisible(true);
  ++NbErreurs;
  platform::MsgBox(QStringLiteral("MAUVAIS CHOIX"), platform::vbOKOnly, QStringLiteral("Erreur No ") + signé(NbErreurs));
}

// Steps 8 and 12 of stage F: the multiplication of the number chosen, in
// either order, shown in the list's order.
void Zozodu::écritCarré(int index) {
  const std::optional<QString> op = opérationTapée(index);
  if (!op)
    return;
  // The entry is cleared before it is judged, so after a mistake the pupil can type again at once.
  // NoQuestion is kept in that case and still names the same line.
  NbTouches = 0;
  lblAffCalculette1.setCaption(QString());
  if (*op != RéponsesB.value(NoQuestion) && *op != RéponsesA.value(NoQuestion)) {
    ++NbErreurs;
    platform::MsgBox(QStringLiteral("MAUVAIS CHOIX"), platform::vbOKOnly, QStringLiteral("Erreur No ") + signé(NbErreurs));
    return;
  }
  lstRép1.setList(NoQuestion, QStringLiteral(" OUI"));
  lstq1.setList(NoQuestion, lstq1.List(NoQuestion) + RéponsesB.value(NoQuestion));
  NoQuestion = -1;
  lstq1.setListIndex(-1);
  // Eight lines make up the exercise. Errors do not hold the arrow back; they are judged at the
  // next step.
  if (++Rang == 8)
    imaSuite1.setVisible(true);
}

void Zozodu::effetsVerdictCourtisans(const QString& c, int verdict) {
  // Without error NoPhase passes from 3 to 4, so the next click skips step 4, which ends the
  // stage. One or two errors put the cards and a fresh key back at once and return to step 2,
  // where card clicks are accepted, so the search restarts without the arrow. More errors leave
  // NoPhase at 3, and step 4 follows.
  if (c == QLatin1String("3-7")) {
    if (verdict == 0) {
      imaSuite1.setVisible(true);
      ++NoPhase;
    } else if (verdict == 1) {
      imaSuite1.setVisible(false);
      NbErreurs = Rang = 0;
      CodeRéponses = kCléCourtisans;
      rangéeRecherche(kRechercheCourtisans, pic1.Top() + pic1.Height());
      --NoPhase;
    } else {
      imaSuite1.setVisible(true);
      NbErreurs = 0;
      cacheCartes();
    }
  } else if (c == QLatin1String("7-7")) {
    // One error replays step 6, without the pictures; more go back to step 5, with them. Both
    // steps clear the errors themselves.
    if (verdict > 0)
      NoPhase = verdict == 1 ? 5 : 4;
  } else if (c == QLatin1String("12-7")) {
    if (verdict > 0) {
      Rang = NbErreurs = NbTouches = NbPaires = 0;
      NoPhase = 7;
      lblAffCalculette1.setCaption(QString());
    }
    if (verdict == 2)
      for (platform::Control* x : std::initializer_list<platform::Control*>{&fracalculette1, &lstq1, &lstRép1})
        x->setVisible(false);
  } else if (c == QLatin1String("21-7")) {
    // Up to five errors restart the series at step 13; beyond that the pupil goes back to step 8,
    // the operations of 12. Without error NoPhase stays at 21 and the next click opens the game.
    if (verdict == 1) {
      NoPhase = 12;
      NbErreurs = Rang = NbJustes = NbEssais = 0;
      lblScore1.setCaption(QString());
    } else if (verdict == 2) {
      NoPhase = 7;
      lblScore1.setCaption(QString());
      lblAffCalculette1.setCaption(QString());
    }
  }
}

void Zozodu::étapeCourtisans(int phase) {
  const QString c = code(phase, NoEtape);
  switch (phase) {
  case 1:
    AffTextePhase(c);
    AffBandeau(c);
    return;
  case 2:
    AffTextePhase(c);
    pic1.setVisible(false);
    rangéeRecherche(kRechercheCourtisans, HautImage * kPixel);
    CodeRéponses = kCléCourtisans;
    NbCibles = 7;
    Rang = 0;
    imaSuite1.setVisible(false);
    return;
  case 3:
    pic1.setVisible(false);
    // Hidden before the verdict is asked for, because AffTextePhase decides whether the arrow
    // returns: it is shown again except when the search restarts.
    imaSuite1.setVisible(false);
    Rang = 0;
    AffTextePhase(c);
    return;
  case 4:
    finFamilleInachevée();
    return;
  case 5:
  case 6:
    if (phase == 5)
      AffTextePhase(c);
    cacheCartes();
    if (phase == 6)
      AffTextePhase(c);
    RemplitListes(c);
    lstq1.setVisible(true);
    lstRép1.setVisible(true);
    if (phase == 5) {
      PrépareCalculette();
      familleDe7();
    }
    NbCibles = 4;
    NbErreurs = Rang = 0;
    // No line is chosen yet: until the pupil clicks one, the pad answers with a request to choose
    // an operation.
    NoQuestion = -1;
    imaSuite1.setVisible(false);
    return;
  case 7:
  case 12:
  case 21:
    AffTextePhase(c);
    return;
  case 8:
  case 9:
  case 10:
  case 11:
    écritCourtisan(phase);
    return;
  case 13:
    fracalculette1.setVisible(false);
    AffTextePhase(c);
    RemplitListes(c);
    NbCibles = 8;
    lstq1.setVisible(true);
    lstq1.setEnabled(true);
    lstRép1.setVisible(true);
    NbErreurs = 0;
    Rang = 0;
    // Step 13 prepares the list and the counters, then goes on to show the first number as steps
    // 14 to 20 do for theirs.
    [[fallthrough]];
  default:
    // Eight numbers for steps 13 to 20, two operations each. Rang is not reset between them: it
    // runs through the whole series, and choisitCourtisan ends the list when it reaches 16.
    if (phase >= 13 && phase <= 20) {
      const int16_t nombre = kSérieCourtisans[phase - 13];
      AffCarteNombre(nombre, 1, 0, 1);
      AffCarteNombre(nombre, 0, 1, 0);
      imaSuite1.setVisible(false);
      for (int i = 0; i < 16; ++i)
        lstRép1.setList(i, QString());
      lstq1.setEnabled(true);
      NoQuestion = 0;
      NbPaires = 0;
    }
    if (phase == 22)
      PrépareJeu(QStringLiteral("22-7"));
    return;
  }
}

// The four courtiers of the family of 7, each 60 pixels right of and below
// the one before; closed up towards the top left when they run out of the
// frame.
void Zozodu::familleDe7() {
  for (int i = 0; i < 4; ++i) {
    DécoupeImage(int16_t(i), int16_t(kFamilleDe7[i].x), int16_t(kFamilleDe7[i].y), 194, 283,
                 int16_t(GaucheImage + 60 * i), int16_t(HautImage + 60 * i));
    picCartes1(i).setVisible(true);
  }
  // Judged on the last card, the lowest one. The cards were set 60 pixels, or 900 twips, apart;
  // taking 500 off per rank leaves 400 twips between neighbours, and card 0 does not move.
  if (picCartes1(3).Top() + picCartes1(3).Height() > fra1.Height())
    for (int i = 0; i < 4; ++i)
      picCartes1(i).Move(picCartes1(i).Left() - 500 * i, picCartes1(i).Top() - 500 * i);
}

// Steps 8 to 11: the two operations of 12, 18, 32 and 48 on the pad.
void Zozodu::écritCourtisan(int phase) {
  const QString c = code(phase, NoEtape);
  static const int16_t kNombres[] = {12, 18, 32, 48};
  if (phase == 8 || phase == 10) {
    lstRép1.Clear();
    NoQuestion = -1;
  }
  if (phase == 10)
    cacheCartes();
  AffTextePhase(c);
  RemplitListes(c);
  // Step 8 alone opens the lists and the pad and clears the errors. Steps 9 to 11 carry on with
  // them, so step 12 judges the four numbers together.
  if (phase == 8) {
    lstq1.setVisible(true);
    lstRép1.setVisible(true);
    PrépareCalculette();
    // Must follow PrépareCalculette, which sets a height of its own. With the design values the
    // frame goes from 2255 to 2430 twips.
    fracalculette1.setHeight(lblAffCalculette1.Top() + 2 * lblAffCalculette1.Height());
    NbErreurs = 0;
  }
  imaSuite1.setVisible(false);
  const int16_t nombre = kNombres[phase - 8];
  AffCarteNombre(nombre, 1, 0, 1);
  AffCarteNombre(nombre, 0, 1, 0);
  // Here the pupil writes operations instead of picking a line. 0 stands for a choice already
  // made, as lblCalculette1_Click refuses the keys while NoQuestion is -1.
  NoQuestion = 0;
  Rang = NbPaires = NbTouches = 0;
  // The number of entries of RéponsesA, from the first, that écritOpération accepts; it is also
  // the count of operations that brings the arrow back.
  NbOpsJeu = 2;
}

// Steps 7 and 8: the queen's three operations, then the king's four,
// written on the pad beside the card, its figure as the help.
void Zozodu::écritRoiReine(int phase) {
  const bool reine = phase == 7;
  const int16_t haut = int16_t(std::lround(pic1.Top() / kPixel));
  // Both lists start empty because the operations written are added to them, and écritOpération
  // finds repeats by looking through lstq1.
  lstRép1.Clear();
  lstq1.Clear();
  if (reine) {
    DécoupeImage(0, 661, 1988, 220, 220, GaucheImage, haut);
    // The queen's figure of step 1, given in twips: 6615 and 29820 are 441 and 1988 pixels.
    // posePlanche does not place the card, so the Move that follows sets it to the right of the
    // number, 3300 twips or 220 pixels on.
    posePlanche(kFichierCartes, 1, 6615, 29820, 3300, 3300);
    picCartes1(1).Move(picCartes1(0).Left() + 3300, picCartes1(0).Top());
    RéponsesA = QStringList{"6x6", "4x9", "9x4"};
  } else {
    DécoupeImage(0, 975, 283, 196, 284, GaucheImage, haut);
    DécoupeImage(1, 779, 283, 196, 284, int16_t(GaucheImage + 196), haut);
    posePlanche(kFichierCartes, 1, 11685, 4245, 2940, 4260);
    RéponsesA = QStringList{"4x6", "6x4", "8x3", "3x8"};
  }
  picCartes1(0).setVisible(true);
  picCartes1(1).setVisible(false);
  PrépareCalculette();
  lblAffCalculette1.setCaption(QString());
  lstq1.setVisible(true);
  lstRép1.setVisible(true);
  imaSuite1.setVisible(false);
  NbTouches = Rang = 0;
  // The king's step keeps the errors made on the queen.
  if (reine)
    NbErreurs = 0;
  // Three operations for the queen, four for the king; the arrow returns when that many have been
  // written.
  NbOpsJeu = int16_t(RéponsesA.size());
  NoQuestion = 0;
  AffTextePhase(code(phase, NoEtape));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstq1, &lstRép1, &fracalculette1})
    c->ZOrder(0);
}

// A card of the series: the number shown, its figure kept as the help.
void Zozodu::AffCarteRoiReine(const QString& carte) {
  for (const CarteRoiReine& c : cartesRoiReine()) {
    if (carte != QString::number(c.nombre))
      continue;
    const int16_t haut = int16_t(std::lround(pic1.Top() / kPixel));
    DécoupeImage(0, c.x0, c.y, c.largeur, c.hauteur, GaucheImage, haut);
    DécoupeImage(1, c.x1, c.y, c.largeur, c.hauteur, int16_t(GaucheImage + c.largeur), haut);
    AffTextePhase(QString::fromLatin1(c.consigne));
    // In this series Rang is not a count but the identity of the card: choisitCarteRoiReine
    // compares it with the letters of the key, A being 1. It stays the same until the next card.
    Rang = c.rang;
    NbATrouver = c.NbATrouver;
    // The card 40 loads the list of operations and resets the score; the other cards go on with
    // the list already there.
    if (c.nombre == 40) {
      NbErreurs = NbJustes = 0;
      RemplitListes(QStringLiteral("10-6"));
      lstq1.setEnabled(true);
      fracalculette1.setVisible(false);
      lblScore1.setCaption(QStringLiteral("0/0"));
      lblScore1.setVisible(true);
    }
  }
  picCartes1(0).setVisible(true);
  picCartes1(1).setVisible(false);
  imaSuite1.setVisible(false);
  // The answers are brought up to 17 rows before they are blanked, so that setList never addresses
  // a row that does not exist.
  while (lstRép1.ListCount() < 17)
    lstRép1.AddItem(QString());
  for (int i = 0; i < 17; ++i)
    lstRép1.setList(i, QString());
  NbTrouvés = 0;
}

void Zozodu::étapeGardes(int phase) {
  // One script for two stages: what differs between the guards and the cousins comes from this
  // record. The result is used without a test, which holds because imaSuite1_Click calls this
  // method for stages 3 and 4 alone.
  const EtapeGardes& e = *tables::étapeGardes(NoEtape);
  const QString c = code(phase, NoEtape);
  switch (phase) {
  case 1:
    AffTextePhase(c);
    return;
  case 2:
    AffTextePhase(c);
    AffBandeau(c);
    return;
  case 3:
    commenceRecherche(c, e.recherche, e.CléRecherche, e.NbCibles);
    return;
  case 4:
    AffTextePhase(c);
    return;
  // Reached when step 4 found errors; a faultless search has already moved NoPhase past it.
  case 5:
    finFamilleInachevée();
    return;
  case 6:
    cacheCartes();
    AffTextePhase(c);
    return;
  case 7:
    éventail(e.éventail, kLargeurCarte, kHauteurCarte);
    AffTextePhase(c);
    return;
  // Steps 9 and 11 have no case because verdictPad jumps over them: a faultless step 8 leaves
  // NoPhase at 9, so the next click plays step 10, and a faultless step 10 leads to step 12 in the
  // same way.
  case 8:
  case 10:
    if (phase == 10) {
      cacheCartes();
      Rang = 0;
      NbErreurs = 0;
    }
    listeQuestionsPad(c);
    return;
  case 12: {
    AffTextePhase(c);
    RemplitListes(c);
    lstq1.setHeight(imaSuite1.Top() + imaSuite1.Height() - lstq1.Top());
    lstq1.setVisible(true);
    lstRép1.Clear();
    for (int i = 0; i < e.nbLignesPaires; ++i)
      lstRép1.AddItem(QString());
    lstRép1.setHeight(lstq1.Height());
    lstRép1.setVisible(true);
    // The first number is cut and placed here; the later ones are painted into the same two cards,
    // so this call has to come before them.
    nombreSérie(0, true);
    CodeRéponses = e.CléPaires;
    fracalculette1.setVisible(false);
    NbPaires = Rang = NbErreurs = 0;
    imaSuite1.setVisible(false);
    return;
  }
  case 25:
    verdictSérie();
    return;
  case 26:
    PrépareJeu(e.codeChute);
    return;
  default:
    if (phase > 12 && phase < 12 + int(e.série.size())) {
      // Two letters of the key per number: step 14 shows the number of rank 2, whose lines are
      // named by the letters at 4 and 5. Rang keeps this value while the pair is being found.
      Rang = int16_t(2 * (phase - 12));
      NbPaires = 0;
      nombreSérie(phase - 12, false);
      imaSuite1.setVisible(false);
      lstq1.setEnabled(true);
      for (int i = 0; i < e.nbLignesPaires; ++i)
        lstRép1.setList(i, QString());
      // The last number of the series: with ten numbers, steps 12 to 21, step 21 sets NoPhase to
      // 24 and the next click gives the verdict of step 25. lstq1_Click still accepts answers at
      // 24.
      if (phase == 11 + int(e.série.size()))
        NoPhase = 24;
    }
    return;
  }
}

// A search among the small cards of the court sheet.
void Zozodu::commenceRecherche(const QString& c, const RangéeCartes& rangée, const QString& clé, int16_t nbCibles) {
  pic1.setVisible(false);
  imaSuite1.setVisible(false);
  Rang = 0;
  AffTextePhase(c);
  rangéeRecherche(rangée, HautImage * kPixel);
  // A fresh copy for each search, as the clicks write into it. Letter i belongs to card i: A is an
  // intruder, B a card to find, C a card found.
  CodeRéponses = clé;
  NbCibles = nbCibles;
  NbErreurs = 0;
}

// Step 8 or 10: the division questions on the pad.
void Zozodu::listeQuestionsPad(const QString& c) {
  lstRép1.Clear();
  // Each question needs its line chosen first; with -1 the pad refuses its keys.
  NoQuestion = -1;
  RemplitListes(c);
  lstq1.setHeight(lstRép1.Height());
  lstq1.setVisible(true);
  lstRép1.setVisible(true);
  PrépareCalculette();
  Rang = NbErreurs = 0;
  AffTextePhase(c);
  imaSuite1.setVisible(false);
  // The members seen close up stay as the help, behind the questions.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstq1, &lstRép1, &fracalculette1})
    c->ZOrder(0);
}

// The small cards of the search, cut from the court sheet, side by side.
// A row wider than the frame goes on in a second row, so that every card
// can be seen and clicked.
void Zozodu::rangéeRecherche(const RangéeCartes& r, double haut) {
  // A member found moves up by 500 twips: it stays under the text.
  picCartes1(0).setTop(std::max(haut, lbl1.Top() + lbl1.Height() + 500 + 60));
  picCartes1(0).setLeft(GaucheImage * kPixel);
  const double pas = r.largeur + 200;
  // The 200 added to the width stands for the gap that the last card of a row does not need. In a
  // frame of 8000 with cards of 700 from 300 on, 7900 / 900 gives 8 cards. The minimum of 1 keeps
  // the division and the remainder below valid in a narrow frame.
  const int parRangée = std::max(1, int((fra1.Width() - picCartes1(0).Left() + 200) / pas));
  for (int i = 0; i < r.n; ++i) {
    // The cards of a row lie edge to edge on the sheet, so card i starts i widths after the first.
    // Card and letter of the key share this index, whatever row the card is shown in.
    posePlanche(kFichierCour, i, r.x0 + i * r.largeur, r.y, r.largeur, r.hauteur);
    platform::PictureBox& carte = picCartes1(i);
    // Rows are two card heights apart, which leaves the height of one card free between them.
    carte.Move(picCartes1(0).Left() + (i % parRangée) * pas, picCartes1(0).Top() + (i / parRangée) * 2 * r.hauteur);
    carte.setVisible(true);
  }
}

// The members close up, each covering the one before, 500 twips on, under
// the text: the frame grows to hold them rather than the fan rising over
// the text and the caption.
void Zozodu::éventail(const std::vector<Cellule>& membres, double largeur, double hauteur) {
  // From pixels to twips, the unit of Move. Raising each card as it is placed leaves the last on
  // top; a click on another brings it forward in picCartes1_Click.
  const double gauche = GaucheImage * kPixel, haut = HautImage * kPixel;
  for (std::size_t i = 0; i < membres.size(); ++i) {
    posePlanche(kFichierCartes, int(i), membres[i].x, membres[i].y, largeur, hauteur);
    picCartes1(int(i)).Move(gauche + 500 * double(i), haut + 500 * double(i));
    picCartes1(int(i)).setVisible(true);
    picCartes1(int(i)).ZOrder(0);
  }
}

// Card 0 shows the number of rank `rang`, card 1 its figure, hidden until
// a wrong answer.
void Zozodu::nombreSérie(int rang, bool premier) {
  const NombreSérie& n = tables::étapeGardes(NoEtape)->série[std::size_t(rang)];
  // The first number's cells are read in pixels and cut by DécoupeImage, which also receives the
  // cards' places. Those of the following numbers are read in twips by posePlanche, which leaves
  // the cards where they are. An entry moved to or from the head of the series needs its
  // coordinates converted.
  if (premier) {
    DécoupeImage(0, int16_t(n.carte0.x), int16_t(n.carte0.y), 195, 283, GaucheImage, HautImage);
    DécoupeImage(1, int16_t(n.carte1.x), int16_t(n.carte1.y), 195, 283, int16_t(GaucheImage + 195), HautImage);
  } else {
    posePlanche(kFichierCartes, 0, n.carte0.x, n.carte0.y, kLargeurCarte, 4230);
    posePlanche(kFichierCartes, 1, n.carte1.x, n.carte1.y, kLargeurCarte, 4230);
  }
  picCartes1(0).setVisible(true);
  picCartes1(1).setVisible(false);
}

// A cell of a sheet, in twips, painted into card `carte` at its own size.
void Zozodu::posePlanche(const char* planche, int carte, double x, double y, double largeur, double hauteur) {
  try {
    // imaBidon is a shared scratch picture, overwritten at each call and used just below. If the
    // sheet cannot be read, the method returns before touching the card, which keeps its former
    // size and drawing.
    imaBidon = platform::LoadPicturePart(QString::fromLatin1(planche), x, y, largeur, hauteur);
  } catch (const platform::FileError&) {
    return;
  }
  platform::PictureBox& c = picCartes1(carte);
  // The card takes the size of the cell first, then is wiped and painted, so nothing of a former
  // drawing remains. Its position is not changed: callers place it themselves.
  c.setWidth(largeur);
  c.setHeight(hauteur);
  c.Cls();
  c.PaintPicture(imaBidon, 0, 0, largeur, hauteur);
}

// ---- texts and verdicts ----------------------------------------------------------------------

void Zozodu::AffTextePhase(const QString& c) {
  QString texte;
  for (const auto& [clé, t] : kConsignes)
    if (c == QLatin1String(clé))
      texte = QString::fromUtf8(t);
  for (const VerdictRecherche& v : kVerdictsRecherche) {
    if (c != QLatin1String(v.code))
      continue;
    texte = QString::fromUtf8(v.textes[NbErreurs == 0 ? 0 : NbErreurs <= 2 ? 1 : 2]);
    // Lets the next click skip step 5, the unfinished ending, and play step 6.
    if (NbErreurs == 0)
      ++NoPhase;
  }
  // The most errors that still earn the middle verdict: 5 for the two long series, 1 for the
  // family of 7, 2 elsewhere. Four errors thus give verdict 1 at "18-6" and verdict 2 at "13-5".
  const int bande = c == QLatin1String("18-6") || c == QLatin1String("21-7") ? 5 : c == QLatin1String("7-7") ? 1 : 2;
  // Fixed before the effects run, because several of them set NbErreurs back to 0.
  const int verdict = NbErreurs == 0 ? 0 : NbErreurs <= bande ? 1 : 2;
  for (const VerdictRecherche& v : kVerdictsRoi)
    if (c == QLatin1String(v.code)) {
      texte = QString::fromUtf8(v.textes[verdict]);
      effetsVerdictRoi(c, verdict);
    }
  // The last operation written for the number before is still in the display, as écritOpération
  // leaves it there when a number is finished. It must go before the next entry, which is added to
  // what the display holds.
  if (c == QLatin1String("9-7") || c == QLatin1String("10-7") || c == QLatin1String("11-7"))
    lblAffCalculette1.setCaption(QString());
  // Written last, so this text replaces any caption set by the effects above. A code without a
  // text leaves the label with a bare line feed.
  lbl1.setCaption(LF + texte);
  lbl1.setVisible(true);
}

// What the verdicts of stages G and H do besides their text.
void Zozodu::effetsVerdictRoi(const QString& c, int verdict) {
  if (c.endsWith(QLatin1String("-5"))) {
    effetsVerdictCarrés(c, verdict);
    return;
  }
  if (c.endsWith(QLatin1String("-7"))) {
    effetsVerdictCourtisans(c, verdict);
    return;
  }
  if (c == QLatin1String("6-6")) {
    lstq1.setVisible(false);
    if (verdict == 1) {
      lstq1.setEnabled(true);
      // Back to the very beginning: the next click plays step 1, the queen.
      Rang = NbErreurs = NoPhase = 0;
    } else if (verdict == 2) {
      fra1.setVisible(false);
      montreBarre();
    }
  } else if (c == QLatin1String("18-6")) {
    if (verdict == 1) {
      // The next click plays step 10 and the series starts again. For the worse verdict NbErreurs
      // is left above 5, which is what makes step 19 close the stage.
      NoPhase = 9;
      NbTrouvés = NbJustes = NbEssais = NbErreurs = 0;
      lblScore1.setCaption(QStringLiteral("0 / 0"));
    } else if (verdict == 2) {
      lstq1.setEnabled(true);
      lstq1.setVisible(false);
      lstRép1.setVisible(false);
      picCartes1(0).setVisible(false);
      picCartes1(1).setVisible(false);
      lblScore1.setVisible(false);
    }
  }
}

void Zozodu::RemplitListes(const QString& c) {
  // Both lists are emptied before the code is looked up, so a step without a list of its own ends
  // with empty lists but keeps the keys and expected answers already loaded.
  lstq1.Clear();
  lstRép1.Clear();
  const ListeQuestions* l = listeQuestions(c);
  if (!l)
    return;
  for (const QString& ligne : l->lignes)
    lstq1.AddItem(ligne);
  for (int i = 0; i < l->nbRéponses; ++i)
    lstRép1.AddItem(QString());
  // Entry i is the answer for line i of lstq1. Entries beyond the new list keep their old values.
  for (std::size_t i = 0; i < l->RépAttendues.size(); ++i)
    RépAttendues[i] = l->RépAttendues[i];
  // An empty field means that the key in place is kept; the same holds for the two lists of
  // answers below.
  if (!l->CodeRéponses.isEmpty())
    CodeRéponses = l->CodeRéponses;
  if (!l->RéponsesA.isEmpty())
    RéponsesA = l->RéponsesA;
  if (!l->RéponsesB.isEmpty())
    RéponsesB = l->RéponsesB;
  if (c == QLatin1String("3-6")) {
    Rang = NbErreurs = 0;
    NbCibles = 7;
  }
  if (c.endsWith(QLatin1String("-6"))) {
    lstq1.setVisible(true);
    lstq1.setEnabled(true);
  }
  if (c == QLatin1String("10-6"))
    lstRép1.setVisible(true);
  ajusteLaPolice(lstq1);
  // An answer stands beside its question, so both lists need the same font size for their rows to
  // stay level.
  lstRép1.setFontSize(lstq1.FontSize());
}

void Zozodu::PrépareCalculette() {
  const platform::Label& k0 = lblCalculette1(0);
  for (int ligne = 0; ligne < 3; ++ligne)
    for (int colonne = 0; colonne < 3; ++colonne) {
      // Key i carries the digit i + 1: row 1, column 2 is key 5 and shows 6. complèteCourtisan
      // relies on this and uses the index without reading the caption.
      platform::Label& k = lblCalculette1(3 * ligne + colonne);
      k.Move(k0.Left() + colonne * (k0.Width() + 100), k0.Top() + ligne * (k0.Height() + 100));
      k.setCaption(QString::number(3 * ligne + colonne + 1));
      k.setVisible(true);
    }
  fracalculette1.setHeight(lblAffCalculette1.Top() + lblAffCalculette1.Height() + 200);
  fracalculette1.setVisible(true);
}

// ---- the list, the pad and the cards -------------------------------------------------------------

void Zozodu::dejàFournie() {
  platform::MsgBox(QString::fromUtf8("Réponse déjà fournie.") + LF + LF + QString::fromUtf8("Choisis une autre opération."));
  lstq1.setListIndex(-1);
  NoQuestion = -1;
}

void Zozodu::lstq1_Click() {
  // The choice is recorded for the pad. In the exercises answered with keys, a click here does
  // nothing more than this, unless the line has already been answered.
  NoQuestion = int16_t(lstq1.ListIndex());
  if (NoQuestion < 0)
    return;
  if (NoEtape == 6) {
    if (NoPhase == 3 || NoPhase == 4)
      choisitRoiReine();
    else if (NoPhase >= 10 && NoPhase <= 17)
      choisitCarteRoiReine();
    return;
  }
  if (NoEtape == 7) {
    choisitCourtisan();
    return;
  }
  if (NoEtape == 5) {
    choisitCarré();
    return;
  }
  if (NoEtape != 3 && NoEtape != 4)
    return;
  const bool répondue = NoQuestion < lstRép1.ListCount() && lstRép1.List(NoQuestion) == QStringLiteral(" OUI");
  // A line answered at step 10 is refused as at step 8, so that it cannot
  // be scored twice.
  if ((NoPhase == 8 || NoPhase == 10) && répondue) {
    dejàFournie();
    return;
  }
  if (NoPhase < 12 || NoPhase > 25)
    return;
  if (répondue) {
    dejàFournie();
    return;
  }
  paireJuste();
}

// The pair test of the number series: the two lines of the number on show
// are named by the letters at Rang and its twin's place in the key.
bool Zozodu::paireJuste() {
  // In stages 3 and 4 Rang stays on the even place of the pair. In stage 7 it grows with each
  // right answer, hence the two directions: at Rang 4 the letters at 4 and 5 count, then at Rang 5
  // the twin is 4 and the pair is still the same.
  const int k = Rang;
  const int jumeau = k % 2 == 0 ? k + 1 : k - 1;
  // A place beyond the key gives -1, which never equals a chosen line, as lstq1_Click has already
  // turned negative ones away.
  if (NoQuestion == indexLettre(k) || NoQuestion == indexLettre(jumeau)) {
    lstRép1.setList(NoQuestion, QStringLiteral(" OUI"));
    if (++NbPaires == 2) {
      // Locked once both operations are found, so that no further click counts as an error before
      // the next number, whose step enables the list again.
      lstq1.setEnabled(false);
      imaSuite1.setVisible(true);
    }
    return true;
  }
  picCartes1(1).setVisible(true);
  ++NbErreurs;
  return false;
}

// The line named by the letter at `position` (from 0) of the key, "A"
// naming line 0; -1 beyond the key.
int Zozodu::indexLettre(int position) const {
  return position >= 0 && position < CodeRéponses.size() ? CodeRéponses[position].unicode() - u'A' : -1;
}

// The list of stage H: the lines answered are refused; at steps 13 to 20
// the pairs, counted over the whole series.
void Zozodu::choisitCourtisan() {
  const bool répondue = NoQuestion < lstRép1.ListCount() && lstRép1.List(NoQuestion) == QStringLiteral(" OUI");
  const bool paires = NoPhase >= 13 && NoPhase <= 20;
  if (!(NoPhase == 5 || NoPhase == 6 || NoPhase == 8 || paires))
    return;
  if (répondue) {
    dejàFournie();
    return;
  }
  // In steps 5, 6 and 8 the choice ends here and the pad does the rest. In the pair steps a wrong
  // line has been counted by paireJuste and leaves Rang alone.
  if (!paires || !paireJuste())
    return;
  if (++Rang < 16)
    return;
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstq1, &lstRép1, &picCartes1(0), &picCartes1(1)})
    c->setVisible(false);
  lbl1.setCaption(LF + LF + QString::fromUtf8("Tu as terminé la liste d'opérations."));
  imaSuite1.setVisible(true);
}

// Steps 3 and 4 of stage G: the seven operations of the king and the queen.
void Zozodu::choisitRoiReine() {
  // A line beyond the end of the key gets a null letter, which falls through to the last branch
  // and counts as an error.
  const QChar l = NoQuestion < CodeRéponses.size() ? CodeRéponses[NoQuestion] : QChar();
  if (l == u'C') {
    platform::MsgBox(QString::fromUtf8("Opération déjà choisie."));
  } else if (l == u'B') {
    lstq1.setList(NoQuestion, lstq1.List(NoQuestion) + QStringLiteral(" = ") + signé(RépAttendues[NoQuestion]));
    // The letter C marks the line as taken: a second click gets a message and changes neither Rang
    // nor the errors.
    CodeRéponses[NoQuestion] = u'C';
    if (++Rang == NbCibles) {
      lstq1.setEnabled(false);
      imaSuite1.setVisible(true);
      lbl1.setCaption(LF + LF + QString::fromUtf8("Les 7 ont été trouvées."));
    }
  } else {
    ++NbErreurs;
    platform::MsgBox(QStringLiteral("MAUVAIS CHOIX"), platform::vbOKOnly, QStringLiteral("Erreur No ") + signé(NbErreurs));
  }
}

// Steps 10 to 17: the operations of the card on show, scored.
void Zozodu::choisitCarteRoiReine() {
  if (NoQuestion < lstRép1.ListCount() && !lstRép1.List(NoQuestion).isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Réponse déjà fournie."));
    return;
  }
  ++NbEssais;
  // The letter A has code 65, so subtracting 64 makes it 1: with a card whose Rang is 3, the lines
  // marked C are right. Several lines can carry the same letter, and NbATrouver says how many must
  // be found.
  const bool juste = NoQuestion < CodeRéponses.size() && CodeRéponses[NoQuestion].unicode() - 64 == Rang;
  if (juste) {
    lstRép1.setList(NoQuestion, QStringLiteral(" = ") + RéponsesA.value(NoQuestion));
    ++NbTrouvés;
    ++NbJustes;
  } else {
    ++NbErreurs;
    picCartes1(1).setVisible(true);
  }
  // Right answers over attempts: three right and one wrong show "3 / 4". A line already answered
  // returned earlier and is not an attempt.
  lblScore1.setCaption(signé(NbJustes) + QStringLiteral(" / ") + signé(NbEssais));
  if (juste && NbTrouvés == NbATrouver)
    imaSuite1.setVisible(true);
}

// A key of the pad while an operation is written: the first gives "9x",
// the second completes it ("9x3"), shown in the display; keys after an
// operation complete are counted and ignored.
std::optional<QString> Zozodu::opérationTapée(int index) {
  const QString chiffre = lblCalculette1(index).Caption().trimmed();
  // Two keys make an operation, and the caller must reset NbTouches and the display before another
  // can be typed. After the last operation of a card écritOpération leaves them as they are, which
  // keeps the pad inert until the next step.
  if (NbTouches >= 2) {
    ++NbTouches;
    return std::nullopt;
  }
  if (NbTouches++ == 0) {
    lblAffCalculette1.setCaption(lblAffCalculette1.Caption() + chiffre + QStringLiteral("x"));
    return std::nullopt;
  }
  lblAffCalculette1.setCaption(lblAffCalculette1.Caption() + chiffre);
  return lblAffCalculette1.Caption();
}

// What the pad says once the operations of a card are all written.
QString Zozodu::texteOpérationsÉcrites() const {
  if (NoEtape == 6 && NoPhase == 7)
    return QStringLiteral("La reine, c'est fait.");
  if (NoEtape == 6 && NoPhase == 8)
    return QStringLiteral("Le roi, c'est fait aussi.");
  if (NoEtape == 7 && NoPhase == 8)
    return QStringLiteral("12, c'est fait.") + LF + LF + QStringLiteral("Voyons 18.");
  if (NoEtape == 7 && NoPhase == 9)
    return QStringLiteral("18, c'est fait.") + LF + LF + QStringLiteral("Voyons 32.");
  return QString();
}

// Steps 7 and 8 of stage G, 8 to 11 of stage H: an operation written with
// two keys, "6x6".
void Zozodu::écritOpération(int index) {
  const std::optional<QString> tapée = opérationTapée(index);
  if (!tapée)
    return;
  const QString& op = *tapée;
  // The operations already written are in the list itself. A repeat is refused without counting as
  // an error; "4x9" and "9x4" are different texts, so both can be given.
  for (int i = 0; i < lstq1.ListCount(); ++i)
    if (lstq1.List(i) == op) {
      platform::MsgBox(QString::fromUtf8("Opération déjà écrite."));
      NbTouches = 0;
      lblAffCalculette1.setCaption(QString());
      return;
    }
  // Only the first NbOpsJeu answers count: RéponsesA may hold entries that belong to other
  // numbers.
  if (RéponsesA.mid(0, NbOpsJeu).contains(op)) {
    lstq1.AddItem(op);
    lstRép1.AddItem(QStringLiteral(" OUI"));
    // When the last operation is in, the method returns without clearing the entry, so further
    // keys have no effect while the arrow waits.
    if (++Rang == NbOpsJeu) {
      lbl1.setCaption(LF + texteOpérationsÉcrites());
      imaSuite1.setVisible(true);
      return;
    }
    lblAffCalculette1.setCaption(QString());
    NbTouches = 0;
    return;
  }
  ++NbErreurs;
  platform::MsgBox(QStringLiteral("MAUVAIS CHOIX"), platform::vbOKOnly, QStringLiteral("Erreur No ") + signé(NbErreurs));
  lblAffCalculette1.setCaption(QString());
  NbTouches = 0;
  picCartes1(1).setVisible(true);
}

void Zozodu::lblCalculette1_Click(int index) {
  if (NoQuestion == -1) {
    platform::MsgBox(QString::fromUtf8("Sélectionne d'abord une opération."));
    return;
  }
  if (NoEtape == 6) {
    if (NoPhase == 7 || NoPhase == 8)
      écritOpération(index);
    return;
  }
  if (NoEtape == 5) {
    if (NoPhase == 8 || NoPhase == 12)
      écritCarré(index);
    return;
  }
  if (NoEtape == 7) {
    if (NoPhase == 5 || NoPhase == 6)
      complèteCourtisan(index);
    else if (NoPhase >= 8 && NoPhase <= 11)
      écritOpération(index);
    return;
  }
  if (NoEtape != 3 && NoEtape != 4)
    return;
  const QString touche = lblCalculette1(index).Caption();
  const int attendu = RépAttendues[NoQuestion];
  // A wrong key leaves "Pas 4", for instance, in the row. That is not " OUI", so the line can be
  // chosen and answered again; in both cases the choice is then dropped.
  if (touche.trimmed().toInt() != attendu) {
    lstRép1.setList(NoQuestion, QStringLiteral("Pas ") + touche);
    ++NbErreurs;
  } else {
    lstq1.setList(NoQuestion, lstq1.List(NoQuestion) + signé(attendu));
    lstRép1.setList(NoQuestion, QStringLiteral(" OUI"));
    // Stage 3 has 6 questions and stage 4 has 7; the last right answer calls the verdict straight
    // away, without the arrow.
    if (++Rang == (NoEtape == 3 ? 6 : 7))
      verdictPad();
  }
  lstq1.setListIndex(-1);
  NoQuestion = -1;
}

// Steps 5 and 6 of stage H: "28 = 7 x" completed with one key.
void Zozodu::complèteCourtisan(int index) {
  const int attendu = RépAttendues[NoQuestion];
  // Key index 0 carries the digit 1. After a mistake NoQuestion is kept, so the next key answers
  // the same line; it is cleared once the answer is right.
  if (index + 1 != attendu) {
    ++NbErreurs;
    if (NoPhase == 5)
      platform::MsgBox(QStringLiteral("Clique sur l'image de gauche pour avoir une aide."), platform::vbOKOnly,
                       QStringLiteral("ERREUR"));
    else
      platform::MsgBox(QStringLiteral("Et non..."), platform::vbOKOnly, QStringLiteral("ERREUR No ") + signé(NbErreurs));
    return;
  }
  lstRép1.setList(NoQuestion, QStringLiteral(" OUI"));
  lstq1.setList(NoQuestion, lstq1.List(NoQuestion) + signé(attendu));
  NoQuestion = -1;
  if (++Rang == 4)
    imaSuite1.setVisible(true);
}

// The one-key exercises of steps 8 and 10 judge themselves.
void Zozodu::verdictPad() {
  fracalculette1.setVisible(false);
  lstq1.setVisible(false);
  lstRép1.setVisible(false);
  if (NbErreurs == 0) {
    lbl1.setCaption(LF + QStringLiteral("Tout cela est parfait."));
    // The arrow adds one afterwards, so from step 8 a faultless exercise leads to step 10, and
    // from step 10 to step 12. One or two errors replay the same step. More than two replay step 8
    // as well, but from step 10 they lead back to step 7, the close-up cards.
    if (NoPhase == 8 || NoPhase == 10)
      ++NoPhase;
  } else if (NbErreurs <= 2) {
    lbl1.setCaption(LF + QStringLiteral("Tu as fait 1 ou 2 erreurs.") + LF +
                    QString::fromUtf8("Recommence cet exercice. Tu vas sûrement faire un sans faute."));
    Rang = NbErreurs = 0;
    if (NoPhase == 8 || NoPhase == 10)
      --NoPhase;
  } else {
    lbl1.setCaption(LF + QStringLiteral("Tu as fait trop d'erreurs.") + LF + LF +
                    QStringLiteral("Essaie d'en faire moins."));
    Rang = NbErreurs = 0;
    if (NoPhase == 8)
      NoPhase = 7;
    else if (NoPhase == 10)
      NoPhase = 6;
  }
  lbl1.setVisible(true);
  imaSuite1.setVisible(true);
}

// Step 25: the verdict of the number series.
void Zozodu::verdictSérie() {
  // Returns with NoPhase still at 25, so the next click opens the game of step 26. Otherwise one
  // or two errors restart the series at step 12, and more go back to step 7; the counters are then
  // cleared at the end.
  if (NbErreurs == 0) {
    lbl1.setCaption(QString::fromUtf8("Voilà qui est parfait."));
    return;
  }
  if (NbErreurs <= 2) {
    lbl1.setCaption(QString::fromUtf8("Quelques petits réglages, et ce sera un sans faute."));
    NoPhase = 11;
    lstq1.setEnabled(true);
    picCartes1(1).setVisible(false);
  } else {
    lbl1.setCaption(QStringLiteral("Je pense que tu as besoin de revenir un peu en arrière."));
    lstq1.setEnabled(true);
    lstq1.setVisible(false);
    lstRép1.setVisible(false);
    NoPhase = 6;
  }
  NbErreurs = Rang = NbPaires = 0;
}

// Step 5 of stage F: a number card turns over to show what it is.
void Zozodu::retourneNuméro(int index) {
  if (index >= CodeRéponses.size())
    return;
  const QChar l = CodeRéponses[index];
  if (l == u'C') {
    platform::MsgBox(QString::fromUtf8("Ce carré a déjà été trouvé."));
    return;
  }
  if (l != u'A' && l != u'B')
    return;
  const double haut = picCartes1(index).Top(), gauche = picCartes1(index).Left();
  // The same cell of the sheet cut 1350 twips high, so that what lies under the number shows too.
  // The card's index is also the place of its cell in the row.
  posePlanche(kFichierCour, index, kNumérosCarrés.x0 + index * kNumérosCarrés.largeur, kNumérosCarrés.y,
              kNumérosCarrés.largeur, 1350);
  picCartes1(index).Move(gauche, haut);
  // The card has just changed height outside a step of the arrow, so the frame has to be adjusted
  // here as well.
  tientLesCartes();
  if (l == u'A') {
    ++NbErreurs;
    return;
  }
  CodeRéponses[index] = u'C';
  if (++Rang == NbCibles)
    imaSuite1.setVisible(true);
}

void Zozodu::picCartes1_Click(int index) {
  const bool gardes = NoEtape == 3 || NoEtape == 4 || NoEtape == 5, courtisans = NoEtape == 7;
  // In the close-up steps the cards overlap; a click only brings one to the front so that its
  // colours can be seen. Step 8 is included because the cards stay there as the help.
  if ((gardes && (NoPhase == 7 || NoPhase == 8)) || (courtisans && NoPhase == 5)) {
    picCartes1(index).ZOrder(0);
    return;
  }
  if (NoEtape == 5 && NoPhase == 5) {
    retourneNuméro(index);
    return;
  }
  const bool recherche = (gardes && NoPhase == 3) || (courtisans && NoPhase == 2) || (NoEtape == 5 && NoPhase == 3);
  if (!recherche || index >= CodeRéponses.size())
    return;
  const QChar l = CodeRéponses[index];
  if (l == u'B') {
    // A card found stands 500 twips higher than its row; rangéeRecherche leaves that much room
    // under the text. The letter C then keeps it from being counted or raised again.
    picCartes1(index).setTop(picCartes1(index).Top() - 500);
    CodeRéponses[index] = u'C';
    if (++Rang == NbCibles)
      imaSuite1.setVisible(true);
  } else if (l == u'C') {
    platform::MsgBox(QString::fromUtf8(kDéjàTrouvé[NoEtape - 3]));
  } else if (l == u'A' && courtisans) {
    // The intruder stays, turned over: what is drawn under its number shows.
    ++NbErreurs;
    const RangéeCartes& r = kRechercheCourtisans;
    const double haut = picCartes1(index).Top(), gauche = picCartes1(index).Left();
    // Cut 1305 twips high from the same cell. The place is read before the repainting and set
    // again after it.
    posePlanche(kFichierCour, index, r.x0 + index * r.largeur, r.y, r.largeur, 1305);
    picCartes1(index).Move(gauche, haut);
    tientLesCartes();
  } else if (l == u'A') {
    ++NbErreurs;
    // In the other searches an intruder disappears, so it cannot be clicked and counted a second
    // time.
    picCartes1(index).setVisible(false);
  }
}

} // namespace tables
