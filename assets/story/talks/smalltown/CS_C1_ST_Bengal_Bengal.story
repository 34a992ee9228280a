bengal> shocked: Who am I? WHO am I? Ha! A jest. I am Bengal! [at guild-hall; stand bengal>; inR d]
bengal> smug: Hunter of monsters! Breaker of beasts! Winner, three years running, of Best Arms!
bengal>: I roam the world in search of a worthy foe. So far they have all been out when I called.
d<: How do you do? That must be very disappointing.
bengal> shocked: But what's this? Horns? Fangs? A tail? A MONSTER, here in the very lobby!
bengal> happy: Stand still, creature, and I shall test my might upon you!
d< shocked: I'm not a monster, sir! I am a dragon!
d< angry: It's quite different. We have libraries. ...And yes, the sword is real.
bengal> shocked: Real, you say. And sharp? Ha. Ha ha! HA HA HA!
bengal> smug: I like your spirit! I shall spare you, this time. Tell everyone how close it was.
