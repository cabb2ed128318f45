/*
 * Closes a problem on the page's first activation: the state left in the shared module is judged,
 * the resulting code and module rank are written back, and the progress item is moved on and saved
 * when the judgement allows it. The item lives in the module and the start form does the writing,
 * so this page holds no result of its own. The labels of the bottom frame then leave the page, two
 * of them by handing control back with a code.
 */
#include "resultats.h"

#include "bilan.h"
#include "module.h"
#include "sarvin1.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

namespace sarvin {
namespace {

QString u8(const char* texte) { return QString::fromUtf8(texte); }

using platform::QBColor;

} // namespace

Résultats::Résultats() : platform::Form(QStringLiteral("Résultats")) {
  dessine();
  lblCmdAutrTxt.Click = [this] { lblCmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };
  common::relieSurvols(FraFinTrav, {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop});
}

void Résultats::dessine() {
  setCaption(u8("SARVIN - 5 - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  struct Panneau {
    platform::Label* titre;
    platform::Label* texte;
    double left, width;
    const char* caption;
  };
  // One pass per column: title and text share the same left and width, so they stay aligned.
  for (const Panneau& p : {Panneau{&lblTitre, &lblAffRésult, 120, 5040, "Résultats du problème terminé"},
                           Panneau{&lblTitreTousRésult, &lbltousrésult, 5280, 4200, "Tous les résultats de Sarvin"}}) {
    p.titre->Move(p.left, 120, p.width, 360);
    p.titre->setCaption(u8(p.caption));
    p.titre->setAlignment(2);
    p.titre->setBackColor(QBColor(14));
    platform::setFont(*p.titre, QStringLiteral("Arial"), 12, true);
    p.texte->Move(p.left, 600, p.width, 4680);
    p.texte->setBackColor(platform::vbWhite);
    p.texte->setWordWrap(true);
  }
  platform::setFont(lblAffRésult, QStringLiteral("Arial"), 9.75, false);
  platform::setFont(lbltousrésult, QStringLiteral("Courier New"), 9, false);
  FraFinTrav.Move(1800, 5400, 6000, 1680);
  FraFinTrav.setCaption(u8("Que souhaites-tu faire ?"));
  FraFinTrav.setBackColor(QBColor(11));
  platform::setFont(FraFinTrav, QStringLiteral("Arial"), 9.75, true);
  struct Bouton {
    platform::Label* l;
    double top;
    const char* caption;
  };
  for (const Bouton& b : {Bouton{&lblCmdAutrTxt, 300, "Continuer SARVIN"},
                          Bouton{&lblCmdAutrEx, 750, "Un exercice autre que SARVIN"},
                          Bouton{&lblCmdStop, 1200, "Arrêter et laisser la place à un autre"}}) {
    b.l->Move(240, b.top, 5520, 360);
    b.l->setCaption(u8(b.caption));
    b.l->setAlignment(2);
    b.l->setBackStyle(0);
    b.l->setForeColor(QBColor(9));
    platform::setFont(*b.l, QStringLiteral("Arial"), 12, true);
  }
}

void Résultats::Form_Activate() {
  // A second pass would judge the same problem again and move the item on twice. The flag is set
  // before the work, so an activation arriving during a message box also returns here.
  if (misÀLÉchelle_)
    return;
  misÀLÉchelle_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  // A stopped problem is neither judged nor saved: the item stays where it was.
  if (m.PbArrêté == 1) {
    for (platform::Label* l : {&lblTitre, &lblTitreTousRésult, &lbltousrésult, &lblAffRésult})
      l->setVisible(false);
    return;
  }
  const Réglages& r = m.réglages;
  Problème& p = m.problème;
  // A working copy of the finished problem. The judgement's code and module rank go into both the
  // copy, which AvanceItem is given, and the module, which the other forms read.
  ProblèmeFini fini{m.CodePb, p.RangModulePb, m.RangPb, m.CoupsJoués, p.PbSuivant, p.CoupsPb};
  const Bilan b = JugeProblème(fini, r);
  m.CodePb = fini.CodePb = b.CodePb;
  p.RangModulePb = fini.RangModulePb = b.RangModulePb;
  lblAffRésult.setCaption(b.texte);
  FraFinTrav.setVisible(true);
  // Shown first with the item unchanged, which is final when the judgement does not advance;
  // otherwise the list is built again below from the new item.
  lbltousrésult.setCaption(ProchainsProblèmes(m.ChaîneRésult(), r));
  if (!b.avance)
    return;
  const Avancée a = AvanceItem(m.ChaîneRésult(), fini, r);
  // A full item is announced, yet the item returned is still stored and saved.
  if (a.plein)
    platform::MsgBox(u8("Impossible de stocker plus de 10 000 résultats."), platform::vbExclamation, u8("ATTENTION"));
  m.ChaîneRésult() = a.item;
  m.RangPb = fini.RangPb;
  sauve();
  lbltousrésult.setCaption(ProchainsProblèmes(m.ChaîneRésult(), r));
}

// The item stays in memory when the file cannot take it.
void Résultats::sauve() {
  try {
    // SauveRésult writes the item held by the module, so the new one must be assigned there before
    // this call.
    module().accueil->SauveRésult();
  } catch (const platform::FileError&) {
    platform::MsgBox(u8("Tes résultats n'ont pas pu être enregistrés. Préviens ton enseignant(e)."),
                     platform::vbExclamation, u8("ATTENTION"));
  }
}

void Résultats::lblCmdAutrTxt_Click() { Unload(); }

// The two hand-backs differ only by their code: "1" for another program, "0" to leave the place to
// another pupil.
void Résultats::lblCmdAutrEx_Click() { common::rendLaMain(module().départ, QStringLiteral("1"), *this, *module().accueil); }

void Résultats::lblCmdStop_Click() { common::rendLaMain(module().départ, QStringLiteral("0"), *this, *module().accueil); }

} // namespace sarvin
