# Small Forest, the first room: how to explore.
[tutorial; picture tutorial-pictures-dungeon-1]
[picture tutorial-pictures-dungeon-2]
[picture tutorial-pictures-dungeon-3]
