# Small Forest, after the boss: earning and spending skill points.
[tutorial; picture tutorial-pictures-skill-points-1]
[picture tutorial-pictures-skill-points-2]
