# The card hall's help button: the rules again.
[tutorial; picture tutorial-pictures-cards-1]
[picture tutorial-pictures-cards-2]
[picture tutorial-pictures-cards-3]
[picture tutorial-pictures-cards-4]
[picture tutorial-pictures-cards-5]
[picture tutorial-pictures-cards-6]
[picture tutorial-pictures-cards-7]
