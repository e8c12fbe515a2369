#pragma once

#include "framework/services/auth/mailer.h"

/// Keeps the code of the last mail, and tells at once whether it went out.
struct Mailbox : Lattice::Mailer {
    bool SendMail(const Lattice::Mail& mail, SentHandler sent) override {
        const auto start = mail.HtmlBody.find("<b>") + 3;
        code = mail.HtmlBody.substr(start, mail.HtmlBody.find("</b>") - start);
        ++mails;
        sent(delivers);
        return true;
    }
    std::string code;
    int mails = 0;
    bool delivers = true;
};
