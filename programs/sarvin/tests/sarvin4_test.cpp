// The solving form's own rules: the key filter of the entry box, each Enter
// a move, the commands a box locks coming back as they were (no steps OK
// button during the calculations), the problem help's marker cleared at each
// problem, the help picture and its text in its place, the captions that go
// with their buttons, every shipped problem fitting the form on two screens,
// the stop boxes, the conversion table and its missing table.
#include "sarvin4.h"
#include "sarvin_fixture.h"

#include "formaudit.h"

#include "platform/screen.h"
#include "platform/surface.h"

namespace sarvin::test {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

class Solveur : public SarvinTest {
protected:
  // A problem loaded (ADDI3 of series A unless told) and the form shown.
  Sarvin4& ouvre(const QString& code = QStringLiteral("ADDI3"), int16_t série = 0) {
    démarre(recordDuLanceur());
    module().réglages.Série = série;
    module().CodePb = code;
    EXPECT_TRUE(ChargeÉnoncé(module().CodePb));
    s_ = std::make_unique<Sarvin4>();
    s_->Show();
    return *s_;
  }
  // The needed data chosen: Données OK opens the steps.
  static void choisitLesDonnées(Sarvin4& s) {
    const Problème& p = module().problème;
    for (int i = 0; i < p.NbDonnées(); ++i)
      if (p.TypeDonnée[std::size_t(i)] == kNécessaire)
        s.lstChDDonn.setListIndex(i);
  }
  void jusquAuxCalculs(Sarvin4& s) {
    const Problème& p = module().problème;
    choisitLesDonnées(s);
    s.picDonnéesOK_Click();
    s.lblCmdBoxOui_Click();
    for (int k = 0; k + 1 < p.LongFaçon.back(); ++k)
      s.lstEtapEtap.setListIndex(p.EtapeFaçon.back()[std::size_t(k)] - 1);
    s.picEtapesOK_Click();
    s.lblCmdBoxOui_Click();
    s.picEtapesOK_Click();
    ASSERT_TRUE(s.txtCalcul.Visible());
  }
  void problèmeÀSaPlace(const QString& code, int16_t série, const std::string& nom);
  void TearDown() override {
    s_.reset();
    SarvinTest::TearDown();
  }
  std::unique_ptr<Sarvin4> s_;
};

TEST_F(Solveur, LEntréeNePrendQueLesSignesEtLesChiffres) {
  Sarvin4& s = ouvre();
  for (int touche : std::initializer_list<int>{'a', 'X', ' ', '=', 'x', '(', ':', ',', '.', '7', 8}) {
    int k = touche;
    s.txtCalcul_KeyPress(k);
    const bool admise = touche == 'x' || touche == 8 || (touche >= 40 && touche <= 58);
    EXPECT_EQ(k != 0, admise) << char(touche);
  }
}

TEST_F(Solveur, UnEntréeCompteUnCoupEtLaBoîteRendLesCommandesCommeAvant) {
  Sarvin4& s = ouvre();
  jusquAuxCalculs(s);
  EXPECT_FALSE(s.picEtapesOK.Visible());
  EXPECT_TRUE(s.picAideOp.Visible() || s.picAideConv.Visible());
  const bool aideOp = s.picAideOp.Visible();
  s.txtCalcul.setText(QStringLiteral("1:7"));
  int entrée = 13;
  s.txtCalcul_KeyPress(entrée);
  EXPECT_EQ(s.résolution().CoupsPhase, 1);
  ASSERT_EQ(s.EtatBox, 5);
  EXPECT_FALSE(s.txtCalcul.Enabled());
  EXPECT_FALSE(s.picAideOp.Visible());
  s.lblCmdBoxOui_Click();
  // Nothing that a click could restart the calculations with comes back.
  EXPECT_FALSE(s.picEtapesOK.Visible());
  EXPECT_EQ(s.picAideOp.Visible(), aideOp);
  EXPECT_TRUE(s.txtCalcul.Enabled());
  EXPECT_EQ(s.txtCalcul.Text(), "1:7");
  // The result typed alone is praised and costs nothing.
  s.txtCalcul.setText(TexteNombre(s.calculEnCours().Attendu));
  entrée = 13;
  s.txtCalcul_KeyPress(entrée);
  EXPECT_EQ(s.lblBox.Caption(),
            u8("\nTu as écrit le résultat de l'opération. Bravo!\nMais je veux que tu écrives une opération."));
  EXPECT_EQ(s.résolution().CoupsPhase, 1);
}

TEST_F(Solveur, LesHelpsDuProblèmeRevoientLesListesEtLeMarqueurRepartÀZéro) {
  Sarvin4& s = ouvre();
  s.picAidePb_Click(1);
  EXPECT_EQ(s.AidePbOuverte, 1);
  EXPECT_FALSE(s.lstChDDonn.Visible());
  // A box and its answer leave the help open and the help button as it was.
  const bool aideVisible = s.picAidePb1.Visible();
  s.picDonnéesOK_Click();
  EXPECT_TRUE(s.lstChDDonn.Visible());
  s.lblCmdBoxOui_Click();
  EXPECT_EQ(s.picAidePb1.Visible(), aideVisible);
  EXPECT_EQ(s.AidePbOuverte, 1);
  s_.reset();
  // The next problem starts with the marker cleared.
  Sarvin4& suivant = ouvre();
  EXPECT_EQ(suivant.AidePbOuverte, 0);
}

TEST_F(Solveur, LAideDUnProblèmeDePérimètreMontreSaFigureEtSonTexteQuandElleManque) {
  Sarvin4& s = ouvre(QStringLiteral("PERI2"));
  const Problème& p = module().problème;
  const QString consignes = s.lblChDConsignes.Caption();
  s.picAidePb_Click(1);
  ASSERT_TRUE(s.picChD.Visible());
  EXPECT_FALSE(s.lstChDDonn.Visible());
  EXPECT_EQ(s.lblChDConsignes.Caption(), consignes);
  EXPECT_EQ(s.picChD.Top(), s.lstChDDonn.Top());
  EXPECT_EQ(s.picChD.Width(), p.ZoneAidePb1[2] * 15);
  EXPECT_EQ(s.picChD.Height(), p.ZoneAidePb1[3] * 15);
  // The figure's own pixels: a point of the field, inside its outline.
  const QImage feuille = platform::LoadPicture(QStringLiteral("figures.bmp"));
  const QColor terrain = feuille.pixelColor(p.ZoneAidePb1[0] + 30, p.ZoneAidePb1[1] + 30);
  EXPECT_NE(terrain, platform::QBColor(0));
  EXPECT_EQ(s.picChD.Point(30 * 15 + 7, 30 * 15 + 7), terrain);
  s.picAidePb_Click(1);
  EXPECT_FALSE(s.picChD.Visible());
  EXPECT_TRUE(s.lstChDDonn.Visible());

  // Without its picture the help shows its lines, and the next click the lists.
  QFile::remove(path("figures.bmp"));
  s.picAidePb_Click(1);
  EXPECT_FALSE(s.picChD.Visible());
  EXPECT_FALSE(s.lstChDDonn.Visible());
  EXPECT_EQ(s.lblChDConsignes.Caption(), u8("\nRelis bien la question : on te demande le périmètre du terrain.\n"
                                            "Choisis seulement les données qui servent à le trouver.\n"));
  s.picAidePb_Click(1);
  EXPECT_TRUE(s.lstChDDonn.Visible());
}

// On a larger screen the figure grows with the lists it stands in for, as
// much along both axes, and fills its box to the last row and column.
TEST_F(Solveur, LaFigureGranditAvecLÉcranEtRemplitSaBoîte) {
  platform::Screen::set(19200, 15360, 15);
  Sarvin4& s = ouvre(QStringLiteral("PERI2"));
  s.picAidePb_Click(1);
  ASSERT_TRUE(s.picChD.Visible());
  EXPECT_EQ(s.picChD.Width(), 320 * 15 * 2);
  EXPECT_EQ(s.picChD.Height(), 130 * 15 * 2);
  // The picture's cream ground at its corners, not the box's black.
  EXPECT_EQ(s.picChD.Point(s.picChD.Width() - 8, s.picChD.Height() - 8).name(), "#fffdf5");
  EXPECT_EQ(s.picChD.Point(s.picChD.Width() - 8, 8).name(), "#fffdf5");
  platform::Screen::reset();
}

// The steps list never runs under the buttons at the bottom of the frame:
// nine steps under a statement of three lines, and the fifteen a problem
// may have, on the design screen and on a larger one.
TEST_F(Solveur, LaListeDesEtapesResteAuDessusDesBoutons) {
  for (const auto& [largeur, hauteur] : {std::pair{9600, 7200}, std::pair{19200, 15360}})
    for (int étapes : {9, 15}) {
      platform::Screen::set(largeur, hauteur, 15);
      Sarvin4& s = ouvre(QStringLiteral("PERI2"));
      Problème& p = module().problème;
      while (p.NbEtapes() < étapes) {
        p.TexteEtape << u8("Calculer le prix du gazon");
        p.TypeEtape.push_back(kEtapeInutile);
      }
      choisitLesDonnées(s);
      s.picDonnéesOK_Click();
      s.lblCmdBoxOui_Click();
      ASSERT_TRUE(s.fraEtap.Visible());
      const double bas = s.lstEtapEtap.Top() + s.lstEtapEtap.Height();
      for (const platform::PictureBox* b : {&s.picAideMots2, &s.picAidePB2, &s.picStop2, &s.picEtapesOK})
        EXPECT_LE(bas, b->Top()) << b->Name().toStdString() << ", " << étapes << " steps, screen " << largeur;
      EXPECT_GE(s.lstEtapEtap.FontSize(), 8 * common::RapportX - 0.5);
      s_.reset();
      platform::Screen::reset();
    }
}

// A help button's caption goes when a box hides the button: it would stay
// under the place where the calculations show another button.
TEST_F(Solveur, LaLégendeDUnBoutonPartAvecLui) {
  Sarvin4& s = ouvre(QStringLiteral("PERI2"));
  s.picAidePb1.MouseMove(0, 0, 10, 10);
  ASSERT_TRUE(s.lblInf1.Visible());
  EXPECT_EQ(s.lblInf1.Caption(), u8("Aide pour le problème\nReclique pour continuer"));
  choisitLesDonnées(s);
  s.picDonnéesOK_Click();
  EXPECT_FALSE(s.lblInf1.Visible());
  s.lblCmdBoxOui_Click();
  ASSERT_TRUE(s.fraEtap.Visible());
  s.picAidePB2.MouseMove(0, 0, 10, 10);
  ASSERT_TRUE(s.lblInf2.Visible());
  s.picEtapesOK_Click();
  EXPECT_FALSE(s.lblInf2.Visible());
  s.lblCmdBoxOui_Click();
  EXPECT_FALSE(s.lblInf2.Visible());
}

// The bottom of a control, and whether its picture stands in its frame
// above the buttons at the frame's bottom.
double bas(const platform::Control& c) { return c.Top() + c.Height(); }

void figureÀSaPlace(Sarvin4& s, int phase, const std::string& nom) {
  s.picAidePb_Click(phase);
  const platform::PictureBox& image = phase == 1 ? s.picChD : s.picEtap;
  const platform::Frame& cadre = phase == 1 ? s.fraChD : s.fraEtap;
  ASSERT_TRUE(image.Visible()) << nom;
  EXPECT_LE(image.Left() + image.Width(), cadre.Width()) << nom;
  EXPECT_LE(bas(image), (phase == 1 ? s.picAideMots1 : s.picAideMots2).Top()) << nom;
  s.picAidePb_Click(phase);
}

// Every shipped problem fits the form, on the design screen and on a
// 1280 x 1024 one, whose height grows more than its width: its statements,
// its data, its steps and its help picture, above the buttons.
TEST_F(Solveur, ChaqueProblèmeLivréTientDansLeFormulaire) {
  for (const auto& [largeur, hauteur] : {std::pair{9600, 7200}, std::pair{19200, 15360}}) {
    platform::Screen::set(largeur, hauteur, 15);
    for (const auto& [série, p] : ProblèmesLivrés())
      problèmeÀSaPlace(p.CodePb, série, p.CodePb.toStdString() + (série == 0 ? " (A), " : " (B), ") +
                                            std::to_string(largeur / 15) + " pixels");
    platform::Screen::reset();
  }
}

// One problem opened in both phases, each audited, its steps above the
// buttons, its help picture, when it has one, in its place.
void Solveur::problèmeÀSaPlace(const QString& code, int16_t série, const std::string& nom) {
  Sarvin4& s = ouvre(code, série);
  const bool figure = !module().problème.ImageAide.isEmpty();
  EXPECT_EQ(testing_support::auditForm(s), testing_support::AuditFindings{}) << nom;
  if (figure)
    figureÀSaPlace(s, 1, nom);
  choisitLesDonnées(s);
  s.picDonnéesOK_Click();
  s.lblCmdBoxOui_Click();
  ASSERT_TRUE(s.fraEtap.Visible()) << nom;
  EXPECT_EQ(testing_support::auditForm(s), testing_support::AuditFindings{}) << nom;
  EXPECT_LE(bas(s.lstEtapEtap), s.picAideMots2.Top()) << nom;
  if (figure)
    figureÀSaPlace(s, 2, nom);
  s_.reset();
}

TEST_F(Solveur, LArrêtDesDonnéesLaisseLesCommandesEtCeluiDesEtapesLesBloque) {
  Sarvin4& s = ouvre();
  s.picstop1_Click();
  EXPECT_EQ(s.EtatBox, 1);
  EXPECT_EQ(s.fraBox.Caption(), u8("Arrêter ?"));
  EXPECT_EQ(s.lblBox.Caption(), u8("\nEs-tu sûr(e) de vouloir arrêter?"));
  EXPECT_TRUE(s.lstChDDonn.Enabled());
  EXPECT_TRUE(s.lblCmdBoxNon.Visible());
  s.lblCmdBoxNon_Click();
  EXPECT_FALSE(s.fraBox.Visible());
  jusquAuxCalculs(s);
  s.picStop2_Click();
  EXPECT_EQ(s.EtatBox, 3);
  EXPECT_FALSE(s.txtCalcul.Enabled());
  s.lblCmdBoxNon_Click();
  EXPECT_TRUE(s.txtCalcul.Enabled());
  modals();
  s.picStop2_Click();
  s.lblCmdBoxOui_Click();
  EXPECT_EQ(module().PbArrêté, 1);
  EXPECT_FALSE(s.isLoaded());
}

TEST_F(Solveur, LeTableauDeConversionSeDessineOuDitQuIlManque) {
  Sarvin4& s = ouvre();
  jusquAuxCalculs(s);
  module().problème.NoTabConv = 1;
  s.picAideConv_Click();
  ASSERT_TRUE(s.picEtap.Visible());
  EXPECT_EQ(s.picEtap.Width(), 8895);
  // The closing line of the table stands after its last unit.
  const int unités = int(LitTablesConversion()[0].unités.size());
  EXPECT_EQ(s.picEtap.Point(1800 + 600 * (unités + 1), 700), platform::QBColor(14));
  int entrée = 13;
  s.txtCalcul_KeyPress(entrée);
  EXPECT_FALSE(s.picEtap.Visible());
  for (int16_t n : {int16_t(0), int16_t(99)}) {
    module().problème.NoTabConv = n;
    s.picAideConv_Click();
    EXPECT_EQ(s.lblEtapConsignes.Caption(), u8("\nCe problème n'a pas de tableau de conversion.")) << n;
  }
}

} // namespace
} // namespace sarvin::test
