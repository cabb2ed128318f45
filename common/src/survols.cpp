/*
 * Colours command labels as the mouse passes over them and warns when another button than the
 * expected one is used. relieSurvols sets the handlers: a label lights up by itself, and the frame
 * around puts them all back.
 */
#include "common/survols.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <vector>

namespace common {

void survoleCommande(platform::Label& commande) { commande.setForeColor(platform::QBColor(12)); }

void quitteCommandes(std::initializer_list<platform::Label*> commandes) {
  for (platform::Label* l : commandes)
    l->setForeColor(platform::QBColor(9));
}

void relieSurvols(platform::Frame& cadre, std::initializer_list<platform::Label*> commandes, int couleurRepos) {
  // The handlers outlive this call but the initializer list's array does not, hence the copy. It
  // holds plain pointers, so the labels must live as long as the handlers can run.
  const std::vector<platform::Label*> liste(commandes);
  for (platform::Label* l : liste)
    l->MouseMove = [l](int, int, double, double) { survoleCommande(*l); };
  cadre.MouseMove = [liste, couleurRepos](int, int, double, double) {
    for (platform::Label* l : liste)
      l->setForeColor(platform::QBColor(couleurRepos));
  };
}

void refuseAutreBouton(int button) {
  if (button != 1)
    platform::MsgBox(QString::fromUtf8(kPasCeBouton), platform::vbExclamation);
}

} // namespace common
