#pragma once

#include "framework/services/auth/mailer.h"

/// Keeps the code of the last mail.
struct Mailbox : Lattice::Mailer {
    bool SendMail(const Lattice::Mail& mail) override {
        const auto start = mail.HtmlBody.find("<b>") + 3;
        code = mail.HtmlBody.substr(start, mail.HtmlBody.find("</b>") - start);
        return delivers;
    }
    std::string code;
    bool delivers = true;
};
