#!/usr/bin/env python3
"""Where the time of a node CPU profile (node --cpu-prof) goes: the share of the
functions with the most samples of their own, and the share of the 128-bit soft float
(the compiler's __*tf* and __*ti3 helpers, and libm's long double functions), split by
the function of the program that called into it.

  profile_summary.py PROFILE.cpuprofile [TOP]
"""

import collections
import json
import re
import sys

SOFT_FLOAT = re.compile(r"^__\w*(tf\d?|ti\d)$|^__\w*tf\w*$|^_*(llrint|nearbyint|floor|sin|cos|rem_pio2)l$")


def main():
    profile = json.load(open(sys.argv[1]))
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    nodes = {node["id"]: node for node in profile["nodes"]}
    parent = {child: node["id"] for node in profile["nodes"] for child in node.get("children", [])}

    def name(node_id):
        frame = nodes[node_id]["callFrame"]
        return frame["functionName"] or f"({frame['url'] or 'program'})"

    own = collections.Counter()
    soft_by_caller = collections.Counter()
    for node_id, node in nodes.items():
        own[name(node_id)] += node["hitCount"]
        if SOFT_FLOAT.match(name(node_id)):
            caller = node_id
            while caller in parent and SOFT_FLOAT.match(name(caller)):
                caller = parent[caller]
            soft_by_caller[name(caller)] += node["hitCount"]
    idle = own.pop("(idle)", 0) + own.pop("(garbage collector)", 0)
    total = sum(own.values())
    print(f"{total} samples of the program ({idle} idle or collecting):")
    for function, hits in own.most_common(top):
        print(f"  {100 * hits / total:5.1f} %  {function[:100]}")
    soft = sum(soft_by_caller.values())
    print(f"128-bit soft float: {100 * soft / total:.1f} % of the time, called from:")
    for function, hits in soft_by_caller.most_common(5):
        print(f"  {100 * hits / total:5.1f} %  {function[:100]}")


if __name__ == "__main__":
    main()
