#!/usr/bin/python3
"""Writes the WiX fragment that lists every file of the deployed folder, one
component per file, under the installer's INSTALLDIR (component group
ProgramFiles). sorvane.exe is left out: the installer's own source declares
it, with the Start-menu shortcut.

    wix_files.py DEPLOYED_FOLDER > files.wxs

Identifiers are hashes of the relative paths, so the same folder gives the
same fragment; component GUIDs are left to wixl ("*", derived from the path).
"""
import hashlib
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr

LEFT_OUT = {"sorvane.exe"}


def ident(prefix: str, relative: str) -> str:
    return prefix + hashlib.sha1(relative.encode("utf-8")).hexdigest()[:24].upper()


def main() -> None:
    root = Path(sys.argv[1])
    components = []
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           '  <Fragment>',
           '    <DirectoryRef Id="INSTALLDIR">']

    def walk(folder: Path, depth: int) -> None:
        pad = "  " * depth
        for entry in sorted(folder.iterdir(), key=lambda p: (p.is_dir(), p.name)):
            relative = entry.relative_to(root).as_posix()
            if entry.is_dir():
                out.append(f'{pad}<Directory Id="{ident("dir", relative)}" Name={quoteattr(entry.name)}>')
                walk(entry, depth + 1)
                out.append(f'{pad}</Directory>')
            elif relative not in LEFT_OUT:
                component = ident("cmp", relative)
                components.append(component)
                out.append(f'{pad}<Component Id="{component}" Guid="*" Win64="yes">')
                out.append(f'{pad}  <File Id="{ident("fil", relative)}" KeyPath="yes" '
                           f'Source={quoteattr("$(var.SourceDir)/" + relative)}/>')
                out.append(f'{pad}</Component>')

    walk(root, 3)
    out += ['    </DirectoryRef>', '  </Fragment>', '  <Fragment>', '    <ComponentGroup Id="ProgramFiles">']
    out += [f'      <ComponentRef Id="{c}"/>' for c in components]
    out += ['    </ComponentGroup>', '  </Fragment>', '</Wix>']
    print("\n".join(out))


if __name__ == "__main__":
    main()
