import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Aangemeld',
  'main.signInFailed': 'Aanmelden mislukt ({authError})',
  'main.cannotSave': 'Je wijzigingen kunnen nu niet worden bewaard. Laat Quorvane open: het blijft het proberen.',
  'main.workAtRisk': 'Bewaren blijft mislukken, dus wijzigingen sindsdien kunnen verloren gaan. Download een kopie van je gegevens om ze te houden; Quorvane blijft het proberen.',
  'main.closeUnsaved': 'Je laatste wijzigingen zijn nog niet bewaard. Quorvane toch sluiten en ze kwijtraken?',
  'main.dataKeptAside': 'Sommige bewaarde gegevens konden niet worden gelezen. Ze zijn apart gezet, en je wijzigingen worden bewaard.',
  'main.dataNotSaved': 'Je bewaarde gegevens konden niet worden geopend. Er wordt niets overheen geschreven, dus wijzigingen van nu worden niet bewaard.',
  'main.databaseKeptAside':
    'Je bewaarde gegevens konden niet worden geopend. Ze staan onaangeroerd in de map ‘damaged-storage’ van de gegevensmap van Quorvane, en er is opnieuw begonnen: je wijzigingen worden bewaard.',
} satisfies TranslationTable;
