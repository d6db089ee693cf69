"""Remembers the results of slow steps by the hash of their input, for all build folders of the user."""
import hashlib
import os
import pickle
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillex"


def cached(module, key, make):
    """The result of make(), which must depend only on the key's bytes and the source file `module`."""
    path = FOLDER / hashlib.sha256(Path(module).read_bytes() + key).hexdigest()
    if path.exists():
        return pickle.loads(path.read_bytes())
    result = make()
    FOLDER.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=FOLDER, delete=False) as draft:
        pickle.dump(result, draft)
    os.replace(draft.name, path)
    return result


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))
