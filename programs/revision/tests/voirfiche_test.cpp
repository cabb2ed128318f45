// The work-sheet viewer on a box of its own that records every line drawn:
// the styles, the score segment, the line breaks and the paging.
#include "fiche.h"
#include "voirfiche.h"

#include "platform/surface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace revision {
namespace {

const QString L = QString::fromUtf8("£");

// A drawing box of a given size in twips that keeps the lines printed on it.
class BoîteÉcrite : public platform::Surface {
public:
  BoîteÉcrite(double largeur, double hauteur) : largeur_(largeur), hauteur_(hauteur) {}
  struct Ligne {
    QString texte;
    QString police;
    QColor couleur;
  };
  std::vector<Ligne> lignes;
  QStringList textes() const {
    QStringList t;
    for (const Ligne& l : lignes)
      t << l.texte;
    return t;
  }

  QColor backColor() const override { return Qt::white; }
  void setBackColor(const QColor&) override {}
  // Width and height come from the constructor and not from the image below, so a test chooses
  // where lines break and where a page ends, whatever the paint device measures.
  double ScaleWidth() const override { return largeur_; }
  double ScaleHeight() const override { return hauteur_; }
  QPaintDevice* paintDevice() override { return &image_; }

protected:
  // Keeps a piece only when it ends a line, together with the font and colour in force at that
  // moment, because both may change before the test looks at them.
  void beforePrint(const QString& morceau, bool finDeLigne, double) override {
    if (finDeLigne)
      lignes.push_back({morceau, Font.family(), ForeColor});
  }

private:
  double largeur_, hauteur_;
  // Gives the drawing code a real paint device; no test reads its pixels.
  QImage image_{800, 600, QImage::Format_RGB32};
};

TEST(VoirFiche, EachSegmentIsDrawnInItsStyleAndTheScoreWithoutItsX) {
  BoîteÉcrite boîte(9000, 20000);
  EtatVue vue;
  // Six segments, each closed by £. A leading digit is a style code and is not drawn. The two
  // segments without a digit are scores: " 12/ 15XXXXXXXX" loses its X and becomes "Score :  12/
  // 15", and the one made of X alone leaves just "Score : ".
  const QString fiche = QString::fromUtf8("1    LEA  -  18/03/2024£2  ZARURORA : Verbes£ 12/ 15XXXXXXXX£"
                                          "4juste faux£7suite£XXXXXXXXXXXXXXX£");
  EXPECT_FALSE(AfficheFiche(boîte, fiche, vue));
  EXPECT_EQ(boîte.textes(), QStringList({"    LEA  -  18/03/2024", "  ZARURORA : Verbes",
                                         "Score :  12/ 15", "juste faux", "suite", "Score : "}));
  EXPECT_EQ(boîte.lignes[1].couleur, QColor(0, 0, 255));
  EXPECT_EQ(boîte.lignes[2].couleur, QColor(0, 0, 255));   // the score keeps the style before it
  EXPECT_EQ(boîte.lignes[3].couleur, QColor(255, 0, 0));
  EXPECT_EQ(boîte.lignes[4].couleur, QColor(255, 0, 0));   // "7" keeps the style in force
  EXPECT_EQ(boîte.lignes[3].police, styleDuCode(u'4')->font().family());
}

TEST(VoirFiche, ALongTextBreaksAfterABlankAndARunWithoutBlankIsAllDrawn) {
  BoîteÉcrite boîte(3000, 20000);
  EtatVue vue;
  const QString mots = QStringLiteral("le chat de la voisine dort au soleil sur le mur du jardin");
  const QString bloc(100, u'x');
  AfficheFiche(boîte, u'3' + mots + L + u'2' + bloc + L, vue);
  QString relu, dessinés;
  int lignesDeMots = 0, lignesDuBloc = 0;
  for (const auto& l : boîte.lignes) {
    // No word of mots starts with x, so the first letter tells which of the two segments a line
    // comes from.
    if (l.texte.startsWith(u'x')) {
      dessinés += l.texte;
      ++lignesDuBloc;
    } else {
      relu += l.texte;
      ++lignesDeMots;
      EXPECT_TRUE(l.texte.endsWith(u' ') || mots.endsWith(l.texte)) << l.texte.toStdString();
    }
  }
  EXPECT_GT(lignesDeMots, 1);
  // The lines are joined with nothing added between them, so this holds only if the blank at a
  // break stays at the end of its line.
  EXPECT_EQ(relu, mots);
  EXPECT_GT(lignesDuBloc, 1);
  EXPECT_EQ(dessinés, bloc);   // no break character in it, yet none is lost
}

TEST(VoirFiche, ASeparatorWiderThanTheBoxIsOneLineWithinIt) {
  for (const int tirets : {100, 200, 1000}) {
    BoîteÉcrite boîte(4695, 20000);
    EtatVue vue;
    EXPECT_FALSE(AfficheFiche(boîte, u'2' + QString(tirets, u'-') + L + QString::fromUtf8("3juste£"), vue));
    ASSERT_EQ(boîte.textes().size(), 2) << tirets;
    const QString ligne = boîte.textes().front();
    EXPECT_EQ(ligne, QString(ligne.size(), u'-'));
    EXPECT_GT(ligne.size(), 30);
    // The last segment was drawn in style 3, so the font of style 2 must be put back before the
    // dashes are measured.
    boîte.Font = styleDuCode(u'2')->font();
    EXPECT_LT(boîte.TextWidth(ligne), boîte.ScaleWidth()) << tirets;
    EXPECT_EQ(boîte.textes().back(), "juste");
  }
}

TEST(VoirFiche, APageEndsWithTheSegmentThatCrossesTheBottomAndTheNextStartsWithIt) {
  QString fiche;
  for (int i = 1; i <= 30; ++i)
    fiche += QStringLiteral("3ligne %1").arg(i) + L;
  // A box this tall cuts nothing. Drawing the sheet in it leaves the font of style 3 in place, so
  // TextHeight gives the height of one of these lines.
  BoîteÉcrite mesure(9000, 1e9);
  EtatVue tout;
  AfficheFiche(mesure, fiche, tout);
  const double hauteurLigne = mesure.TextHeight();

  // Ten lines fit and the eleventh crosses the bottom, which is why eleven are expected on the
  // first page.
  BoîteÉcrite boîte(9000, hauteurLigne * 10.5);
  EtatVue vue;
  EXPECT_TRUE(AfficheFiche(boîte, fiche, vue));
  ASSERT_EQ(boîte.lignes.size(), 11u);
  EXPECT_EQ(boîte.lignes.back().texte, "ligne 11");

  QStringList vues = boîte.textes();
  int pages = 1;
  bool suite = true;
  while (suite) {
    boîte.lignes.clear();
    vue.pageSuivante();
    suite = AfficheFiche(boîte, fiche, vue);
    ++pages;
    // Stops the loop if the viewer keeps announcing another page.
    ASSERT_LE(pages, 10);
    EXPECT_EQ(boîte.lignes.front().texte, vues.back());   // the cut segment comes again
    vues += boîte.textes().mid(1);
  }
  EXPECT_EQ(vues.size(), 30);
  EXPECT_EQ(vues.back(), "ligne 30");
  vue.auDébut();
  EXPECT_EQ(vue.PosLecture, 1);
}

TEST(VoirFiche, ASheetWithoutItsLastMarkOrWithEmptySegmentsIsDrawnAll) {
  BoîteÉcrite boîte(9000, 20000);
  EtatVue vue;
  EXPECT_FALSE(AfficheFiche(boîte, QString::fromUtf8("3un££4deux"), vue));
  // The empty segment between the two marks keeps a line of its own, and "deux" is drawn although
  // no mark closes it.
  EXPECT_EQ(boîte.textes(), QStringList({"un", "", "deux"}));
  boîte.lignes.clear();
  vue.auDébut();
  EXPECT_FALSE(AfficheFiche(boîte, QString(), vue));
  EXPECT_TRUE(boîte.lignes.empty());
}

} // namespace
} // namespace revision
