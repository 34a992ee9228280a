sheriff>: I've tried talking to that Bandit King. Sent him three letters and a pie. Might as well reason with a rash. [at tavern-desert; stand sheriff>; inR d]
sheriff> angry: He just keeps sending his boys down to kick the town over.
sheriff>: Says he won't quit till we tell him whereabouts in the mine the gold is.
d<: And did you tell him, sir?
sheriff>: Son, there's nothing in that hole but scrap metal. If I knew where there was gold, would I be wearing these boots?
sheriff>: Anyhow, my girl knows the tunnels. I'm putting you in her hands.
d<: We'll do just as she says.
sheriff> sad: And you look after {mari} for me. She'll be so busy looking after you, she'll forget to.
