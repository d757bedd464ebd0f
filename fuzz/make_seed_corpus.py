#!/usr/bin/env python3
"""Writes the fuzzing seed corpus (fuzz/corpus/<target>/) from the demo
generator's small scale: each data file cut down to a few elements, so that
the fuzzer starts from inputs of every shape the readers accept while each
run stays fast. Run from the repository root after a build:

    python3 fuzz/make_seed_corpus.py build/bin

The data are the generator's invented herd, enciphered for the decoder's
seeds with the fuzzing key (32 bytes of 0x2a), which belongs to no flavour.
"""

import base64
import json
import pathlib
import subprocess
import sys
import tempfile

FUZZ_KEY = base64.b64encode(b"\x2a" * 32).decode()
KEEP = 4  # elements kept of each array, members of each large object


def trimmed(value):
    """Every array cut to KEEP elements, all the way down; objects keep every member."""
    if isinstance(value, list):
        return [trimmed(v) for v in value[:KEEP]]
    if isinstance(value, dict):
        return {k: trimmed(v) for k, v in value.items()}
    return value


def pedigree_subgraph(graph, generations=5):
    """The ancestors of one recent animal, renumbered: a graph whose walks go deep."""
    n = graph["n"]
    start = n - 1
    keep, frontier = [start], [start]
    for _ in range(generations):
        nxt = []
        for node in frontier:
            for parent in (graph["sire"][node], graph["dam"][node]):
                if parent is not None and parent >= 0 and parent not in keep:
                    keep.append(parent)
                    nxt.append(parent)
        frontier = nxt
    keep.sort()
    index = {old: new for new, old in enumerate(keep)}
    out = {k: v for k, v in graph.items() if k not in ("id", "name", "born", "sire", "dam", "flags", "sex", "founder", "roster")}
    out["n"] = len(keep)
    for column in ("id", "name", "born", "flags"):
        out[column] = [graph[column][i] for i in keep]
    for column in ("sire", "dam"):
        out[column] = [index.get(graph[column][i]) if graph[column][i] is not None else None for i in keep]
    out["sex"] = "".join(graph["sex"][i] for i in keep)
    if "founder" in graph:
        out["founder"] = {str(index[int(k)]): v for k, v in graph["founder"].items() if int(k) in index}
    if "roster" in graph:
        roster = graph["roster"]
        rows = [r for r, node in enumerate(roster["idx"]) if node in index]
        out["roster"] = {k: [index[roster[k][r]] if k == "idx" else roster[k][r] for r in rows] for k in roster}
    return out


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def main():
    bin_dir = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/bin")
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        key_file = tmp / "build_settings.env"
        key_file.write_text(f"ENCRYPTION_KEY={FUZZ_KEY}\n")
        sealed = tmp / "small"
        subprocess.run([bin_dir / "sorvane-demo-gen", "--out", sealed, "--key-file", key_file, "--scale", "small"],
                       check=True, capture_output=True)
        plain = {}
        for path in sorted(sealed.glob("*.json")):
            out = tmp / ("plain_" + path.name)
            subprocess.run([bin_dir / "sorvane-data", "unseal", path, out, "--key-file", key_file],
                           check=True, capture_output=True)
            plain[path.stem] = json.loads(out.read_text(encoding="utf-8"))

        seeds = {name: {"small.json": compact(trimmed(value))} for name, value in plain.items()}
        # careers.json is keyed by horse: a few horses, each with every member.
        seeds["careers"]["small.json"] = compact(dict(list(plain["careers"].items())[:KEEP]))
        seeds["structure"]["whole.json"] = compact(plain["structure"])
        graph = pedigree_subgraph(plain["pedigree_graph"])
        seeds["pedigree_graph"] = {"ancestry.json": compact(graph)}
        seeds["pedigree_walks"] = {"ancestry.json": compact(graph)}
        seeds["asset_decoder"] = {}
        for name in ("app_config", "horses"):
            text = tmp / f"{name}_seed.json"
            text.write_bytes(seeds[name]["small.json"])
            out = tmp / f"{name}_sealed"
            subprocess.run([bin_dir / "sorvane-data", "seal", text, out, "--key-file", key_file],
                           check=True, capture_output=True)
            seeds["asset_decoder"][f"{name}.sealed"] = out.read_bytes()

        for target, files in seeds.items():
            folder = corpus / target
            folder.mkdir(parents=True, exist_ok=True)
            for name, data in files.items():
                (folder / name).write_bytes(data)
                print(f"{folder / name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
