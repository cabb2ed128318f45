#pragma once
// A series test: LEA of CM1 has started Pradune; the test writes the series
// data file and the picture sheets its blocks name into its own suite
// folder, sets a series group in ChaîneProgrès and opens a series form.
#include "pradune_fixture.h"

#include "pictureseries/cadre.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace pradune::test {

class SérieTest : public PraduneTest {
protected:
  void SetUp() override {
    PraduneTest::SetUp();
    démarreAvec(progrès::parDéfaut());
    module().CréditDépart = {{Formulaire::Fenêtres, 20},
                             {Formulaire::RectoVerso, 20},
                             {Formulaire::ImagesEtMots, 20},
                             {Formulaire::MotsFaceTrous, 50}};
  }

  // The progress string with the group at `début` set to `groupe`.
  static QString avecGroupe(int début, const QString& groupe) {
    QString item = progrès::parDéfaut();
    item.replace(début - 1, 4, groupe);
    return item;
  }
  void groupe(int début, const QString& lettres) {
    module().départ.ChaîneProgrès = avecGroupe(début, lettres);
  }
  QString groupeDe(int début) const { return module().départ.ChaîneProgrès.mid(début - 1, 4); }

  // A series data file, written from UTF-8 text as the build ships it.
  void données(const QString& texte,
               const QString& fichier = QStringLiteral("dataPraduneSuite.pdn")) const {
    write(fichier, platform::toCp1252(QString(texte).replace("\n", "\r\n")));
  }
  // A sheet of one colour, a second colour in its right half.
  void planche(const QString& nom, int largeur, int hauteur) const {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QPainter(&image).fillRect(largeur / 2, 0, largeur - largeur / 2, hauteur, Qt::magenta);
    ASSERT_TRUE(image.save(path(nom), "BMP"));
  }

  // Opens the form as the series menu would: loaded, then shown and
  // activated unless it closed itself while loading.
  template <class T>
  std::unique_ptr<T> ouvre() {
    auto f = std::make_unique<T>();
    f->Show();
    return f;
  }

  // The form closed and asked for the series menu.
  static bool revientAuMenu(const platform::Form& f) {
    return !f.isLoaded() && common::écranNommé();
  }

  // What the results file holds once ChaîneProgrès has been saved.
  QByteArray sauvé() const { return avecPradune(module().départ.ChaîneProgrès); }
};

}  // namespace pradune::test
