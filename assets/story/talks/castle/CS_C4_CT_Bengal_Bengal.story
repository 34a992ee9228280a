bengal>: Technically, I am banned from the castle. Also the gardens, and the bit of sky outside her window. [at castle-hall; stand bengal>; inR d]
bengal> happy: But what are walls, to a love like mine? I shall adore the princess until my last breath, and then hold it!
d<: And does Her Highness feel the same, sir?
bengal> smug: Passionately. She simply has not admitted it yet. Why else would she sign the ban PERSONALLY?
