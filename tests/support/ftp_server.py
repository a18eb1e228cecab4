#!/usr/bin/python3
# A real FTP server for tests: ftp_server.py ROOT USER SECONDS LOG.
# Reads the user's password from the first line of stdin, listens on
# 127.0.0.1 at a port of the system's choosing, prints that port, records
# each command's name (never its argument) and each login in LOG, and stops
# by itself after SECONDS.
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, seconds, log_path = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    password = sys.stdin.readline().rstrip("\n")
    logging.basicConfig(level=logging.CRITICAL)
    log = open(log_path, "a", buffering=1)

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            log.write(cmd + "\n")
            return super().pre_process_command(line, cmd, arg)

        def on_login(self, username):
            log.write("LOGIN " + username + "\n")

    Handler.authorizer = authorizer
    Handler.banner = "test server ready"
    Handler.auth_failed_timeout = 0.2
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    threading.Timer(seconds, lambda: os._exit(0)).start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
