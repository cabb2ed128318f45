#pragma once
// VoirRév, the teacher's viewer of the class's revisions: the list of their
// names, the one clicked shown as text (a second click hides it), its
// printing; in continue mode a click hands the name to the exercise editor.
#include "platform/controls.h"

namespace revision {

class VoirRév : public platform::Form {
public:
  VoirRév();

  platform::ListBox lstTitresRév{this, "lstTitresRév"};
  platform::TextBox txtAffRév{this, "txtAffRév"};
  platform::Image imaImprime{this, "imaImprime"};
  platform::Image imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lstTitresRév_Click();
  void imaImprime_Click();

private:
  void dessine();
  // How many dashes one line of the display box holds.
  int tiretsQuiTiennent() const;
  bool afficherAuClic_ = true;
};

// The text with its separator lines cut to so many dashes (none cut for
// 0), so that each stays on one line of the box.
QString TiretsÀLaLargeur(const QString& texte, int tirets);

// The text as printed: its first line left out, every dash line 89 dashes.
QString TexteÀImprimer(const QString& texte);

} // namespace revision
