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
  'main.databaseEmpty':
    'Je opgeslagen gegevens bleken leeg: het databasebestand bevatte niets, dus er was niets te laden. Wat ernaast lag, is bewaard in de map ‘damaged-storage’ in de gegevensmap van Quorvane, en er is opnieuw begonnen.',
  'main.databaseLogMissing':
    'Het logboek van recente wijzigingen naast je opgeslagen gegevens ontbrak, dus de laatste wijzigingen kunnen verloren zijn. Een kopie van de gegevens zoals ze gevonden werden, is bewaard in de map ‘damaged-storage’ in de gegevensmap van Quorvane; de rest is geladen.',
  'main.recordsKeptAside': {
    one: '{count} opgeslagen record kon niet worden gelezen (zonder id of beschadigd) en is weggelaten. De gegevens zoals ze gevonden werden, zijn apart gezet; al het andere is geladen en wordt opgeslagen.',
    other:
      '{count} opgeslagen records konden niet worden gelezen (zonder id of beschadigd) en zijn weggelaten. De gegevens zoals ze gevonden werden, zijn apart gezet; al het andere is geladen en wordt opgeslagen.',
  },
  'main.recordsNotKept': {
    one: '{count} opgeslagen record kon niet worden gelezen, en de gegevens zoals ze gevonden werden, konden niet apart worden gezet. Er wordt niets overheen geschreven, dus wijzigingen van nu worden niet opgeslagen.',
    other:
      '{count} opgeslagen records konden niet worden gelezen, en de gegevens zoals ze gevonden werden, konden niet apart worden gezet. Er wordt niets overheen geschreven, dus wijzigingen van nu worden niet opgeslagen.',
  },
} satisfies TranslationTable;
