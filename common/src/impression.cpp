/*
 * Prints lines of text page by page and lets the user retry after a printer error. ImprimeLignes
 * supplies the content, DocumentImprimé::imprime runs it as one job, and the printing steps go
 * through étape, which asks before repeating a failed one. The caller learns whether the job was
 * done, given up or failed.
 */
#include "common/impression.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

#include <exception>

namespace common {
namespace {

constexpr int kLignesParPage = 60;

// It does not derive from std::exception, so imprime can tell a user's refusal from a real
// failure.
struct Abandon {};

void ouvrePage(DocumentImprimé& d, const MiseEnPage& page) {
  d.Print();
  d.imprimante().Font = QFont(page.police);
  d.imprimante().Font.setPointSizeF(page.taille);
  d.imprimante().ForeColor = Qt::black;
}

} // namespace

bool ImprimantePrête() {
  return platform::MsgBox(QString::fromUtf8("Avez-vous pensé à brancher votre imprimante?"),
                          platform::vbOKCancel, QStringLiteral("IMPRESSION")) == platform::vbOK;
}

Impression DocumentImprimé::imprime(const std::function<void(DocumentImprimé&)>& contenu) {
  DocumentImprimé d(platform::printer());
  try {
    contenu(d);
    // Ending the document goes through étape too, so an error at that late point can also be
    // retried.
    d.étape([&] { d.imprimante_.EndDoc(); });
    return Impression::Faite;
  } catch (const Abandon&) {
    d.imprimante_.KillDoc();
    return Impression::Abandonnée;
  } catch (const std::exception&) {
    d.imprimante_.KillDoc();
    return Impression::Échouée;
  }
}

void DocumentImprimé::Print(const QString& texte, bool resteSurLaLigne) {
  étape([&] { imprimante_.Print(texte, resteSurLaLigne); });
}

void DocumentImprimé::NewPage() {
  étape([&] { imprimante_.NewPage(); });
}

// Printer failures throw before the failed step had any effect, so trying
// again is calling again.
void DocumentImprimé::étape(const std::function<void()>& action) {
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

Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page) {
  return DocumentImprimé::imprime([&](DocumentImprimé& d) {
    ouvrePage(d, page);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      d.Print(page.marge + lignes[i]);
      if ((i + 1) % kLignesParPage == 0 && i + 1 < lignes.size()) {
        d.NewPage();
        ouvrePage(d, page);
      }
    }
  });
}

} // namespace common
