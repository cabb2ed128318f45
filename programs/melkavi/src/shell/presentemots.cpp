/*
 * Shows a module before its exercises: its text with the green words coloured, its picture and its
 * word list, where a click gives a definition and a sentence. Form_Load copies everything from the
 * shared state, which must already hold the module. The form ends through the picture button and
 * its confirmation box: yes clears EnPrésentation and unloads the form, no returns to the reading.
 */
#include "presentemots.h"

#include "boite.h"
#include "etat.h"
#include "textes.h"

#include "common/leavebuttons.h"
#include "common/lexique.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace melkavi {
namespace {

using platform::QBColor;
using platform::RGB;

const QColor kBleuNuit = RGB(0, 0, 128);
constexpr common::SheetCell kCelluleSuite{1755, 3570, 1830, 990};
constexpr double kMargeTexte = 120;
// In pixels; the factor 15 used below turns them into twips. The picture is 4575 by 2895 twips, so
// placed at 720 it ends at 3615, above the word list at 3840.
constexpr int kLargeurDessin = 305, kHauteurDessin = 193;

} // namespace

// Runs of blanks give no empty words: "le  chat" gives "le" and "chat". Only the blank separates,
// so punctuation stays with its word.
QStringList motsDuTexte(const QString& texte) { return texte.split(u' ', Qt::SkipEmptyParts); }

PrésenteMots::PrésenteMots() : platform::Form(QString::fromUtf8("PrésenteMots")) {
  setCaption(QString::fromUtf8(textes::kPrésentation));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kBleuNuit);
  ForeColor = Qt::white;

  lblConsigne.Move(0, 0, 9615, 615);
  lblConsigne.setAlignment(platform::vbCenter);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);
  lblConsigne.setBackColor(platform::colours::vbCyan);
  lblConsigne.setForeColor(kBleuNuit);

  picTexte.Move(120, 720, 6255, 4335);
  picTexte.setBorderStyle(0);
  // The text is drawn once, at loading; AutoRedraw keeps it when the window is repainted.
  picTexte.AutoRedraw = true;
  platform::setFont(picTexte, QStringLiteral("Arial"), 12, true);
  picTexte.setBackColor(kBleuNuit);
  picTexte.setForeColor(Qt::white);

  picDessin.Move(6600, 720, kLargeurDessin * 15, kHauteurDessin * 15);
  picDessin.setBorderStyle(0);
  picDessin.setBackColor(kBleuNuit);
  picDessin.setVisible(false);

  lstMots.Move(6600, 3840, 2895, 2055);
  platform::setFont(lstMots, QStringLiteral("Arial"), 10, true);
  lstMots.setBackColor(platform::colours::vbYellow);
  lstMots.Click = [this] { lstMots_Click(); };

  lblDéf.Move(120, 5160, 6255, 855);
  lblDéf.setWordWrap(true);
  platform::setFont(lblDéf, QStringLiteral("Arial"), 10, true);
  lblDéf.setBackColor(kBleuNuit);
  lblDéf.setForeColor(platform::colours::vbYellow);

  picSuite.Move(8280, 6480);
  picSuite.setBorderStyle(0);
  picSuite.Paint = [this] { common::paintButtonCell(picSuite, kCelluleSuite); };
  picSuite.Click = [this] { picSuite_Click(); };

  fraBox.setCaption(QStringLiteral("Melkavi"));
  dessineBoîte({fraBox, lblBox, lblCmdBoxOui, lblCmdBoxNon}, 1860, 1800, [this] { lblCmdBoxOui_Click(); },
               [this] { lblCmdBoxNon_Click(); });
}

void PrésenteMots::Form_Load() {
  // The scaling comes first because afficheTexte wraps the text at the width picTexte has at that
  // moment.
  common::AdapteEcran(*this, 1);
  const Etat& e = état();
  lblConsigne.setCaption(e.TitreModule);
  // The rows keep the order of MotsModule, since lstMots_Click uses the row number as index into
  // the definitions and the sentences.
  for (const QString& mot : e.MotsModule)
    lstMots.AddItem(mot);
  afficheTexte();
  afficheDessin();
}

// The module's cell of 305 × 193 pixels on its picture sheet, when it has one.
void PrésenteMots::afficheDessin() {
  const Etat& e = état();
  // picDessin was hidden by the constructor, and each early return leaves it so; it is shown only
  // once a picture has been loaded.
  if (e.DessinModule.isEmpty() || e.DessinModule == QLatin1String("pas de dessin"))
    return;
  QImage dessin;
  try {
    dessin = platform::LoadPicturePart(e.DessinModule, e.XDessin * 15.0, e.YDessin * 15.0, kLargeurDessin * 15.0,
                                       kHauteurDessin * 15.0);
  } catch (const platform::FileError&) {
    return;   // a sheet missing or damaged leaves the text and the words, without a picture
  }
  if (dessin.isNull())
    return;
  picDessin.setPicture(dessin);
  picDessin.setVisible(true);
}

// The text word by word (a word runs from blank to blank, its punctuation
// with it), wrapped at the box's width; the k-th green word colours the
// first word after the (k-1)-th that holds it; "@@@" starts a paragraph.
void PrésenteMots::afficheTexte() {
  const Etat& e = état();
  picTexte.setVisible(e.TypeModule == 0);
  if (e.TypeModule != 0)
    return;
  // Leaves a margin on both sides: for a width of 6255, largeur is 6015 and a word may run up to
  // 6135.
  const double largeur = picTexte.Width() - 2 * kMargeTexte;
  const double interligne = picTexte.TextHeight(QStringLiteral("M"));
  picTexte.CurrentX = kMargeTexte;
  picTexte.CurrentY = kMargeTexte;
  int vert = 0;
  for (const QString& mot : motsDuTexte(e.TexteModule)) {
    if (mot == QLatin1String("@@@")) {
      picTexte.CurrentX = kMargeTexte;
      picTexte.CurrentY += 1.5 * interligne;
      continue;
    }
    // The first test keeps a word wider than the box from leaving an empty line: at the start of a
    // line it is printed where it is.
    if (picTexte.CurrentX > kMargeTexte && picTexte.CurrentX + picTexte.TextWidth(mot) > largeur + kMargeTexte) {
      picTexte.CurrentX = kMargeTexte;
      picTexte.CurrentY += interligne;
    }
    // The green words must be in the order of the text, because only MotsVerts[vert] is looked
    // for: one that is never found keeps all those after it white. The search is for a part of the
    // word, so "chat" matches "chat," but also "chaton".
    const bool estVert = vert < e.NbMotsVerts() && mot.contains(e.MotsVerts[vert]);
    if (estVert)
      ++vert;
    picTexte.setForeColor(estVert ? QBColor(10) : QColor(Qt::white));
    picTexte.Print(mot + u' ', true);
  }
}

void PrésenteMots::lstMots_Click() {
  const Etat& e = état();
  const int i = lstMots.ListIndex();
  // Without a selected row, or for a word that has no definition, the label keeps its previous
  // text.
  if (i < 0 || i >= e.DéfinitionsMots.size())
    return;
  lblDéf.setCaption(common::lexique::définitionSeule(e.DéfinitionsMots[i]) + u'\n' + e.PhrasesMots[i]);
}

void PrésenteMots::picSuite_Click() {
  lblBox.setCaption(QStringLiteral("\n\nEs-tu prêt(e) à commencer les exercices ?"));
  fraBox.setVisible(true);
}

void PrésenteMots::lblCmdBoxOui_Click() {
  // The state and commence_ are set before Unload closes the form, so both are ready when control
  // returns to the caller.
  état().EnPrésentation = 0;
  commence_ = true;
  Unload();
}

void PrésenteMots::lblCmdBoxNon_Click() { fraBox.setVisible(false); }

} // namespace melkavi
