"""An SMTP server that insists on TLS and a log-in. Usage: smtp_server.py PORT

In the working folder it writes its certificate to ca.pem, "ready" once it listens, and each mail to "mail". While a
file "refuse" is there, it still writes the mail but answers that it was not taken, and adds a line to "refused".
"""

import email
import os
import signal
import ssl
import subprocess
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Handler:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content)
        with open("mail.new", "w") as file:
            print(*envelope.rcpt_tos, mail["Subject"], mail.get_payload(decode=True).decode(), sep="\n", file=file)
        os.rename("mail.new", "mail")
        if os.path.exists("refuse"):
            with open("refused", "a") as file:
                print(*envelope.rcpt_tos, file=file)
            return "554 Not now"
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    return AuthResult(success=(data.login, data.password) == (b"postman", b"stamp"))


subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out ca.pem "
               "-subj /CN=test -addext subjectAltName=IP:127.0.0.1".split(), check=True, capture_output=True)
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain("ca.pem", "key.pem")
Controller(Handler(), hostname="127.0.0.1", port=int(sys.argv[1]), server_hostname="test", ready_timeout=60, tls_context=tls,
           require_starttls=True, auth_required=True, authenticator=authenticate).start()
open("ready", "w").close()
signal.pause()
