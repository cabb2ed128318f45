#include "imprimetexte.h"

#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

#include <functional>

namespace vantelo::admin {

namespace {

constexpr int kLignesParPage = 60;

struct Abandon {};

// Printer failures throw before the failed step had any effect, so trying
// the step again is calling it again.
void étape(const std::function<void()>& action) {
  for (;;) {
    try {
      action();
      return;
    } catch (const platform::PrinterError&) {
      if (platform::MsgBox(QStringLiteral("Voulez-vous reprendre l'impression?"), platform::vbYesNo,
                           QStringLiteral("ERREUR D'IMPRIMANTE")) != platform::vbYes)
        throw Abandon{};
    }
  }
}

void ouvrePage(platform::Printer& imprimante, const MiseEnPage& page) {
  étape([&] { imprimante.Print(); });
  imprimante.Font = QFont(page.police);
  imprimante.Font.setPointSizeF(page.taille);
}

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
    début = cr + 2;
  }
  if (début < texte.size())
    lignes << texte.mid(début);
  return lignes;
}

bool ImprimantePrête() {
  return platform::MsgBox(QStringLiteral("Avez-vous pensé à brancher votre imprimante?"),
                          platform::vbOKCancel, QStringLiteral("IMPRESSION")) == platform::vbOK;
}

Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page, platform::Control* sablier) {
  const Sablier attente(sablier);
  platform::Printer& imprimante = platform::printer();
  try {
    ouvrePage(imprimante, page);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      étape([&] { imprimante.Print(page.marge + lignes[i]); });
      if ((i + 1) % kLignesParPage == 0 && i + 1 < lignes.size()) {
        étape([&] { imprimante.NewPage(); });
        ouvrePage(imprimante, page);
      }
    }
    étape([&] { imprimante.EndDoc(); });
    return Impression::Faite;
  } catch (const Abandon&) {
    imprimante.KillDoc();
    return Impression::Abandonnée;
  } catch (const std::exception&) {
    imprimante.KillDoc();
    return Impression::Échouée;
  }
}

} // namespace vantelo::admin
