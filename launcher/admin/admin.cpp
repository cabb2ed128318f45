#include "admin.h"

#include "accesdir.h"
#include "concours.h"
#include "divers.h"
#include "infos.h"
#include "optavan.h"
#include "pages.h"
#include "selexer.h"
#include "toutfaireinfos.h"

namespace vantelo::admin {

namespace {

// A modal form starts afresh at each opening and is gone once closed.
template <class F>
void montreModal() {
  F forme;
  forme.ShowModal();
}

SélExer* sélExer_ = nullptr;

// The imposed-work form stays open beside the home page; each opening
// starts a fresh one. A failure while it loads reaches the caller, which
// reports it, and leaves nothing of the form behind. (The last form lives
// until the process ends: it is never destroyed after the application.)
void montreSélExer() {
  delete sélExer_;
  sélExer_ = new SélExer;
  try {
    sélExer_->Show();
  } catch (...) {
    delete sélExer_;
    sélExer_ = nullptr;
    throw;
  }
}

} // namespace

SélExer* sélExerOuvert() { return sélExer_; }

void enregistrePagesAdmin() {
  Pages& p = pages();
  p.Infos = montreModal<Infos>;
  p.Divers = montreModal<Divers>;
  p.ToutFaireInfos = montreModal<ToutFaireInfos>;
  p.OptAvan = montreModal<OptAvan>;
  p.Concours = montreModal<Concours>;
  p.SélExer = montreSélExer;
}

void ouvreAccèsDir() { montreModal<AccèsDir>(); }

} // namespace vantelo::admin
