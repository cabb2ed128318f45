#pragma once
// The form audit: what a user would miss on a shown form.
//
//  - each visible label, frame, button, check box or option button whose
//    caption does not fit its control at the font shown, cut into lines as
//    the control cuts it (a line wider than its box, or more lines than its
//    height holds), or cut by the edge of its container or of the form;
//  - each visible, enabled control that takes clicks (buttons, boxes,
//    lists, and labels, pictures or frames with a mouse handler) whose
//    centre is covered by another shown control (not one it contains), or
//    lies outside the form.
//
// A design that means an overlap or a cut names the control as an
// exception, with its reason; an exception that matches no finding is a
// finding itself, so that none outlives its cause. Each finding is one
// readable line; a form that passes gives none:
//
//   form.Show();
//   EXPECT_EQ(testing_support::auditForm(form, {{"cmdAide", "drawn over the frame on purpose"}}),
//             testing_support::AuditFindings{});
#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace testing_support {

struct AuditException {
  QString control;     // "Name" for every element, "Name(3)" for one
  QString reason;
};

// The findings, one a line; a type of their own so that a failing test
// prints them readably.
struct AuditFindings {
  QStringList lines;
  bool operator==(const AuditFindings&) const = default;
};

inline void PrintTo(const AuditFindings& findings, std::ostream* os) {
  *os << (findings.lines.isEmpty() ? std::string("no finding")
                                   : "\n  " + findings.lines.join(QStringLiteral("\n  ")).toStdString());
}

AuditFindings auditForm(const platform::Form& form, const std::vector<AuditException>& exceptions = {});

} // namespace testing_support
