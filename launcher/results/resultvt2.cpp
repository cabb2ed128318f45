/*
 * Runs the page where a pupil picks a program in a list and reads its results beside it. Form_Load
 * fills the list and notes the text size, Form_Activate lays the page out for the form's actual
 * size, and lstVT2_Click loads the pupil's data for the chosen row into DonnéesVT2 before handing
 * the whole form to the row's decoder. Decoders work on the form's public members, so these must
 * be set before one is called.
 */
#include "results/resultvt2.h"

#include "depart0.h"
#include "results/impression.h"
#include "results/ouverture.h"
#include "results/apparence.h"
#include "results/cles.h"
#include "results/visionneur.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace vantelo {
namespace {

using platform::RGB;

} // namespace

RésultVT2::RésultVT2(const QStringList& légendes, const resultats::RegistreVT2& registre)
    : platform::Form(QStringLiteral("RésultVT2")), légendes_(légendes), registre_(registre) {
  setCaption(QStringLiteral("Résultats de Vantelo2"));
  setBorderStyle(0);
  setWindowState(vbMaximized);
  setBackColor(RGB(0, 0, 128));

  fraRésVT2.Move(120, 120, 5655, 4575);
  fraRésVT2.setCaption(QStringLiteral("Choisis l'exercice dont tu veux voir les résultats"));
  platform::setFont(fraRésVT2, QStringLiteral("Arial"), 14.25);
  fraRésVT2.setBackColor(RGB(0, 128, 128));
  fraRésVT2.setForeColor(Qt::white);
  lstVT2.Move(240, 480, 1695, 3510);
  platform::setFont(lstVT2, QStringLiteral("Arial"), 6, true);
  lstVT2.setBackColor(RGB(0, 192, 192));
  lstVT2.setForeColor(Qt::white);
  txtRésVT2.Move(2040, 480, 3375, 3495);
  txtRésVT2.setMultiLine(true);
  txtRésVT2.setScrollBars(platform::TextBox::vbVertical);
  platform::setFont(txtRésVT2, QStringLiteral("Courier New"), 8.25, true);
  txtRésVT2.setBackColor(RGB(0, 192, 192));
  txtRésVT2.setForeColor(Qt::black);
  imaImprime.setStretch(true);
  imaImprime.Move(840, 4080, 255, 255);
  imaImprime.setPicture(resultats::PictogrammeImprimante());
  imaRetour.setStretch(true);
  imaRetour.Move(120, 4680, 855, 495);
  imaRetour.setPicture(resultats::PictogrammeRetour());
  lstBidon.setVisible(false);
  lstBidon2.setVisible(false);

  lstVT2.Click = [this] { lstVT2_Click(); };
  imaImprime.Click = [this] { ImprimeVT2(); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  // The printer picture lies in the frame, so the frame's MouseMove takes its border off again;
  // the return picture lies on the form and relies on Form_MouseMove.
  imaImprime.MouseMove = [this](int, int, double, double) { imaImprime.setBorderStyle(1); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  fraRésVT2.MouseMove = [this](int, int, double, double) { imaImprime.setBorderStyle(0); };
}

void RésultVT2::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  FinLigneVT2 = QStringLiteral("\r\n");
  // The nearest whole size, a half going to the even one.
  TailleTexteVT2 = int(std::nearbyint(txtRésVT2.FontSize()));
  for (QString légende : légendes_) {
    if (légende.startsWith(u'\n'))
      légende.remove(0, 1);
    // Rows must keep the order of légendes_, because lstVT2_Click uses the row number as index
    // into kProgrammesVT2.
    lstVT2.AddItem(légende.trimmed());
  }
}

void RésultVT2::Form_Activate() {
  // Placed first, since the frame below is made to end at this picture's top.
  imaRetour.setTop(Height() - 2 * imaRetour.Height());
  const double largeur = 0.8 * Width();
  fraRésVT2.Move((Width() - largeur) / 2, 1000, largeur, imaRetour.Top() - 1000);
  fraRésVT2.setVisible(true);
  txtRésVT2.setHeight(fraRésVT2.Height() - 2 * txtRésVT2.Top());
  // At the unscaled sizes the box starts at 2040 and loses 480 + 1695, which leaves 135 free at
  // the frame's right edge.
  txtRésVT2.setWidth(fraRésVT2.Width() - 2 * lstVT2.Left() - lstVT2.Width());
  imaImprime.setEnabled(module().Options.ImpElv == 1);
}

void RésultVT2::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

void RésultVT2::lstVT2_Click() {
  lstBidon.Clear();
  const int ligne = lstVT2.ListIndex();
  // Covers both no selection (-1) and a caption that has no entry in the table.
  if (ligne < 0 || ligne >= int(resultats::kProgrammesVT2.size()))
    return;
  const resultats::ProgrammeVT2& programme = resultats::kProgrammesVT2[ligne];
  if (!programme.décodeur)
    return;
  if (const char* clé = resultats::CléVT2(ligne)) {
    try {
      litDonnées(QString::fromUtf8(clé));
    } catch (const platform::FileError&) {
      platform::MsgBox(QStringLiteral("Ton fichier de résultats est introuvable ou illisible."),
                       platform::vbExclamation, QStringLiteral("PAS DE RESULTATS"));
      // Leaves before the decoder runs, so the text box keeps what it showed.
      return;
    }
  }
  if (const resultats::DécodeurVT2* décodeur = registre_.décodeur(ligne))
    décodeur->Bilan(*this);
}

// The item after the last line that holds the key.
void RésultVT2::litDonnées(const QString& clé) {
  DonnéesVT2.clear();
  const QStringList lignes = resultats::LignesDuFichier(FichierDeLÉlèveConnecté());
  // Stops one line early so that an item follows the key. The ++i steps over that item, which is
  // thus not compared with the key: K, a, K, b gives b.
  for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
    if (lignes[i] == clé)
      DonnéesVT2 = lignes[++i];
}

void RésultVT2::ImprimeVT2() {
  if (resultats::ImprimeTexte(txtRésVT2.Text()) == resultats::Impression::Abandonnée)
    resultats::QuitteVersAccueil(*this);
}

void RésultVT2::imaRetour_Click() { Unload(); }

} // namespace vantelo
