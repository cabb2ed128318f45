/*
 * Shows the revisions of a class in a list, the chosen one as text beside it, and prints that
 * text. Loading fills the list from the class's .rvt names; a click then either passes the name on
 * to the exercise editor or shows and hides the text, by turns kept in afficherAuClic_. The text
 * goes from file to rendering to box, its dash lines being shortened on the way to fit the width,
 * and printing brings them to a fixed length again.
 */
#include "voirrev.h"

#include "afficherevision.h"
#include "apparence.h"
#include "etat.h"
#include "fiche.h"
#include "gestion.h"
#include "images.h"
#include "routines.h"

#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

namespace revision {

VoirRév::VoirRév() : platform::Form(QString::fromUtf8("VoirRév")) {
  dessine();
  lstTitresRév.Click = [this] { lstTitresRév_Click(); };
  // Both key handlers set the key to 0 through the reference, whatever it was, so that the list is
  // worked with the mouse.
  lstTitresRév.KeyDown = [](int& k, int) { k = 0; };
  lstTitresRév.KeyPress = [](int& k) { k = 0; };
  imaImprime.Click = [this] { imaImprime_Click(); };
  imaRetour.Click = [this] { Unload(); };
  BordureAuSurvol({&imaImprime, &imaRetour});
}

void VoirRév::Form_MouseMove(int, int, double, double) { EffaceBordures({&imaImprime, &imaRetour}); }

void VoirRév::dessine() {
  setCaption(QString::fromUtf8("Voir une révision existante"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  lstTitresRév.Move(0, 0, 2055, 5730);
  platform::setFont(lstTitresRév, QStringLiteral("Arial"), 8.25);
  txtAffRév.setMultiLine(true);
  txtAffRév.setScrollBars(platform::TextBox::vbVertical);
  txtAffRév.Move(2040, 0, 6255, 6855);
  platform::setFont(txtAffRév, QStringLiteral("Arial"), 9.75, true);
  txtAffRév.setVisible(false);
  for (auto [image, quelle, gauche, largeur] :
       {std::tuple{&imaImprime, Image::Imprime, 1440.0, 480.0}, std::tuple{&imaRetour, Image::Retour, 0.0, 855.0}}) {
    image->setStretch(true);
    image->Move(gauche, 6240, largeur, 480);
    image->setPicture(revision::image(quelle));
  }
}

void VoirRév::Form_Load() {
  common::AdapteEcran(*this, 1);
  afficherAuClic_ = true;
  // The question is put in continue mode alone; without an OK the form closes before the list is
  // filled.
  if (état().ModeSuite == 1 &&
      platform::MsgBox(QString::fromUtf8("Vous avez souhaité continuer une révision?\n\nVous allez la choisir ou annulez."),
                       platform::vbOKCancel | platform::vbQuestion) != platform::vbOK) {
    Unload();
    return;
  }
  const QStringList noms = NomsDeLaClasse(".rvt");
  if (noms.isEmpty())
    platform::MsgBox(QString::fromUtf8("Aucune révision n'a été créée dans cette classe."), platform::vbCritical);
  for (const QString& nom : noms)
    lstTitresRév.AddItem(nom);
}

void VoirRév::lstTitresRév_Click() {
  const QString titre = lstTitresRév.Text();
  if (titre.isEmpty())
    return;
  Etat& e = état();
  if (e.ModeSuite == 1) {
    e.RévisionÀContinuer = titre;
    Unload();
    revision::passeLaMain(Suite::EntrExer);
    return;
  }
  // This click hides the text whichever title it falls on, so going from one revision to another
  // takes two clicks.
  if (!afficherAuClic_) {
    txtAffRév.setVisible(false);
    afficherAuClic_ = true;
    return;
  }
  // The box must be visible before the text is fitted: tiretsQuiTiennent returns 0 for a hidden
  // one, and the dash lines would stay uncut.
  txtAffRév.setVisible(true);
  afficherAuClic_ = false;
  RévisionEnTexte rendu;
  try {
    rendu = AfficheRévision(titre, LitRévision(titre).join(QString()));
  } catch (const platform::FileError&) {
    rendu.refus = QString::fromUtf8("Le fichier de données est inutilisable.");
    rendu.icône = platform::vbCritical;
  }
  if (rendu.montrée())
    txtAffRév.setText(TiretsÀLaLargeur(rendu.texte, tiretsQuiTiennent()));
  else
    platform::MsgBox(rendu.refus, rendu.icône);
}

void VoirRév::imaImprime_Click() {
  if (lstTitresRév.Text().isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Sélectionnez d'abord une révision."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    return;
  }
  ImprimeLignes(TexteÀImprimer(txtAffRév.Text()), kCoupuresRévision);
}

// The dashes of one line of the box: the separator grows with the screen,
// the letters of the box grow a little less.
int VoirRév::tiretsQuiTiennent() const {
  const QWidget* boîte = txtAffRév.widget();
  const auto* texte = boîte->findChild<QPlainTextEdit*>();
  if (!texte)
    texte = qobject_cast<const QPlainTextEdit*>(boîte);
  // 0 tells TiretsÀLaLargeur to cut nothing.
  if (!texte || !texte->isVisible())
    return 0;
  // The scroll bar's width is taken off whether the bar shows or not, with 2 pixels to spare. With
  // 600 pixels left and a dash of 7.5, 80 dashes fit.
  const double place = texte->viewport()->width() - 2 * texte->document()->documentMargin() -
                       texte->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
  const double tiret = QFontMetricsF(texte->font()).horizontalAdvance(u'-');
  // A separator keeps the 20 dashes by which the printing knows it.
  return tiret > 0 ? std::max(20, int(place / tiret)) : 0;
}

QString TiretsÀLaLargeur(const QString& texte, int tirets) {
  if (tirets <= 0)
    return texte;
  QStringList lignes = texte.split(QStringLiteral("\r\n"));
  // A line counts as a separator when it holds nothing but dashes; for 60, a line of 80 dashes is
  // cut to 60 and one of 50 is kept.
  for (QString& l : lignes)
    if (l.size() > tirets && l.count(u'-') == l.size())
      l.truncate(tirets);
  return lignes.join(QStringLiteral("\r\n"));
}

QString TexteÀImprimer(const QString& texte) {
  QStringList lignes = texte.split(QStringLiteral("\r\n"));
  if (!lignes.isEmpty())
    lignes.removeFirst();
  // A line with 20 dashes in a row is replaced whole, other characters included.
  for (QString& l : lignes)
    if (l.contains(QString(20, u'-')))
      l = QString(89, u'-');
  return lignes.join(QStringLiteral("\r\n"));
}

} // namespace revision
