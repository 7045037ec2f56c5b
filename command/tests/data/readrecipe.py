#!/usr/bin/env python3
"""Reads a recipe document the way an ERP importer would (xml.etree) and prints what it found as JSON:
{"header": {element: text}, "lines": [{element: text}, ...]}. Texts of empty elements are "".
Usage: readrecipe.py <recipe.xml>; exit status 2 when the document is not a recipe."""
import json
import sys
import xml.etree.ElementTree as ET


def texts(element):
    return {child.tag: child.text or "" for child in element}


def main():
    root = ET.parse(sys.argv[1]).getroot()
    if root.tag != "Document-Recipe":
        print("root element is " + root.tag, file=sys.stderr)
        return 2
    header = root.find("Recipe-Header")
    lines = root.find("Recipe-Lines")
    if header is None or lines is None:
        print("header or lines missing", file=sys.stderr)
        return 2
    result = {
        "header": texts(header),
        "headerOrder": [child.tag for child in header],
        "lines": [],
    }
    for line in lines:
        items = line.findall("Line-Item")
        if line.tag != "Line" or len(items) != 1:
            print("malformed line", file=sys.stderr)
            return 2
        result["lines"].append(texts(items[0]))
    json.dump(result, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
