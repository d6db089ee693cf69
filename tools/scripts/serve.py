"""Serves the phone build to the local network: serve.py FOLDER."""
import functools
import http.server
import subprocess
import sys

PORT = 8080

handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
with http.server.ThreadingHTTPServer(("", PORT), handler) as server:
    addresses = subprocess.getoutput("hostname -I 2>/dev/null").split()
    print(f"Open http://{addresses[0] if addresses else 'localhost'}:{PORT}/ on a phone in this network.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
