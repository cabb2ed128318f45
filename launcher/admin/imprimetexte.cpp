/*
 * Cuts a text into lines and prints them through the common routine, holding an hourglass on a
 * control meanwhile.
 */
#include "imprimetexte.h"

#include "platform/form.h"

namespace vantelo::admin {

namespace {

// The hourglass over a control for as long as it lives.
class Sablier {
public:
  explicit Sablier(platform::Control* c) : c_(c) {
    if (c_)
      c_->setMousePointer(platform::vbHourglass);
  }
  ~Sablier() {
    if (c_)
      c_->setMousePointer(platform::vbDefault);
  }
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;

private:
  platform::Control* c_;
};

} // namespace

QStringList LignesDuTexte(const QString& texte) {
  QStringList lignes;
  qsizetype début = 0;
  for (qsizetype cr = texte.indexOf(u'\r'); cr >= 0; cr = texte.indexOf(u'\r', début)) {
    lignes << texte.mid(début, cr - début);
    // For "a", CR, LF, "b", the return is at 1, so the next line starts at 3.
    début = cr + 2;
  }
  if (début < texte.size())
    lignes << texte.mid(début);
  return lignes;
}

Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page, platform::Control* sablier) {
  // It needs a name: an unnamed object would end at once, before the printing.
  const Sablier attente(sablier);
  return common::ImprimeLignes(lignes, page);
}

} // namespace vantelo::admin
