#pragma once
// A test of a keyboard or picture riddle form: the riddle form test folder,
// with the picture sheets drawn from their descriptions into it, and keys
// sent as the keyboard sends them, keypad and Shift included.
#include "riddles_fixture.h"

#include "sheet_description.h"
#include "sheet_painter.h"

#include <QImage>
#include <QMap>

namespace pradune::test {

// The sheet drawn from programs/pradune/pictures/<name>.sheet, once a run.
inline const QImage& feuilleDessinée(const QString& nom) {
  static QMap<QString, QImage> dessinées;
  if (!dessinées.contains(nom)) {
    const sheets::Parsed lue =
        sheets::readDescription(QStringLiteral(PICTURES_DIR "/") + nom + QStringLiteral(".sheet"));
    QStringList erreurs = lue.errors;
    dessinées[nom] = sheets::paintSheet(lue.description, &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join('\n').toStdString();
  }
  return dessinées[nom];
}

// The keys that type each word of the remapped keyboards (keypad n: 96 + n).
inline const std::vector<std::vector<int>> kToucheDesMots{
    {98, 97, 99}, {100, 101, 102, 105}, {104, 103, 105, 104, 103}, {96, 97, 96, 97, 98, 96},
    {101, 100, 105, 102, 105, 99, 101}, {98, 99, 99, 100, 97, 96, 97, 98},
    {'N', 'U'}, {'E', 'U', 'J'}, {'R', 'T', 'S', 'E'}, {'A', 'C', 'F', 'L', 'E', 'I'},
    {'A', 'I', 'S', 'M'}, {'R', 'V', 'J'}, {'R', 'D'},
    {'B', 'N', 'K', 'R', 'J', 'H', 'S', 'Z', 'A'}};

class ClavierTest : public ÉpreuveTest {
protected:
  // Puts the sheet images1 to images4 in the test's suite folder, as a
  // bitmap whatever its extension, as the build ships it.
  void posePlanche(const QString& nom) {
    ASSERT_TRUE(feuilleDessinée(nom).save(path(nom + QStringLiteral(".pdn")), "BMP"));
  }

  // A key pressed and released in the box, with the character it types.
  static void presse(platform::TextBox& box, Qt::Key touche, const QString& texte = {},
                     Qt::KeyboardModifiers modifs = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, box.widget(), touche, texte, modifs);
    QTest::sendKeyEvent(QTest::Release, box.widget(), touche, texte, modifs);
  }
  static void pavé(platform::TextBox& box, int chiffre) {
    presse(box, Qt::Key(Qt::Key_0 + chiffre), QString::number(chiffre), Qt::KeypadModifier);
  }
  static void entrée(platform::TextBox& box) { presse(box, Qt::Key_Return, QStringLiteral("\r")); }
  static void effacement(platform::TextBox& box) {
    presse(box, Qt::Key_Backspace, QStringLiteral("\b"));
  }
};

} // namespace pradune::test
