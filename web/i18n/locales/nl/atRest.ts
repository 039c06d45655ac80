import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Quorvane wordt bijgewerkt…',
  'atRest.upgradingBody': 'Quorvane bewaart je taken nu ook versleuteld op deze computer. Dit gebeurt één keer en duurt een paar seconden; Quorvane start vanzelf opnieuw.',
  'atRest.lockedTitle': 'Quorvane kan je gegevens nog niet openen',
  'atRest.lockedBody':
    'Je taken op deze computer zijn versleuteld met een sleutel uit de sleutelbos van het systeem, en Quorvane kon die zojuist niet lezen. Er is niets veranderd. Vroeg je computer of Quorvane de sleutelbos mag gebruiken, sta het dan toe en probeer het opnieuw.',
  'atRest.linuxKeyring': 'Op Linux is de sleutelbos je keyring (GNOME Keyring, KWallet of KeePassXC): open en ontgrendel hem en kies dan Opnieuw proberen.',
  'atRest.tryAgain': 'Opnieuw proberen',
  'atRest.keychainWaitTitle': 'Wachten op je sleutelhanger…',
  'atRest.keychainWaitBody':
    'De sleutel van je taken op deze computer staat in de sleutelhanger van je systeem. Vraagt een venster om het wachtwoord van je sleutelbos, vul het in en Quorvane gaat verder. Annuleer je het, dan verandert Quorvane niets: je taken en hun sleutel blijven zoals ze zijn.',
  'atRest.keychainNewTitle': 'Je sleutelhanger wordt ingesteld…',
  'atRest.keychainNewBody':
    'Quorvane bewaart de sleutel waarmee je taken op deze computer versleuteld worden in de sleutelhanger van je systeem. Je systeem vraagt misschien om een wachtwoord voor een nieuwe sleutelbos: kies er een dat je onthoudt, want het ontgrendelt de sleutelbos later. Annuleer je, dan werkt Quorvane zonder de kopie op deze computer te versleutelen.',
  'atRest.missingTitle': 'Quorvane kan de sleutel van je taken niet vinden',
  'atRest.missingBody':
    'Je taken op deze computer zijn versleuteld met een sleutel uit de sleutelbos van het systeem, en die sleutel is er niet meer. Dat kan gebeuren als de sleutelbos wordt gereset. Kun je de sleutelbos terugkrijgen, doe dat dan en probeer het opnieuw, of begin opnieuw: Quorvane opent dan leeg op deze computer.',
  'atRest.signInTitle': 'Log in om je taken te openen',
  'atRest.missingBodyAccount':
    'Quorvane kan je taken op deze computer nu niet openen. Heb je een account? Log in om je sleutel terug te halen, en je taken komen terug zoals je ze achterliet, ook wijzigingen die nog niet gesynchroniseerd waren.',
  'atRest.signIn': 'Inloggen',
  'atRest.startFresh': 'Opnieuw beginnen',
  'atRest.recoveringTitle': 'Je taken komen terug…',
  'atRest.recoveringBody': 'Je account heeft de eerdere kopie van deze computer geopend. Quorvane zet hem terug en laadt daarna vanzelf opnieuw.',
  'atRest.settingsTitle': 'Op deze computer',
  'atRest.settingsOn': 'Versleuteld',
  'atRest.settingsOff': 'Niet versleuteld',
  'atRest.settingsOnHint': 'Je taken en instellingen worden versleuteld op deze computer bewaard, met een sleutel uit de sleutelbos van het systeem.',
  'atRest.settingsNoKeychainHint':
    'Er was geen sleutelbos beschikbaar, dus je taken worden onversleuteld op deze computer bewaard. Installeer of ontgrendel een keyring en start Quorvane opnieuw om ze te versleutelen.',
  'atRest.settingsFailedHint': 'Het versleutelen van je taken op deze computer is niet gelukt, dus ze blijven voorlopig onversleuteld. Quorvane probeert het bij de volgende start opnieuw.',
  'atRest.exportNote': 'Exports zijn niet versleuteld: bewaar de bestanden op een veilige plek of verwijder ze als je ze niet meer nodig hebt.',
  'atRest.wrongKeyTitle': 'Je taken gaan niet open met de sleutel in de sleutelbos',
  'atRest.wrongKeyBody':
    'De sleutelbos bevat een andere sleutel dan die waarmee je taken op deze computer zijn versleuteld. Er is niets verwijderd: je taken zijn op deze computer apart gezet. Zet de juiste sleutel terug in de sleutelbos en kies Opnieuw proberen, dan komen ze terug. Je kunt voorlopig ook zonder ze verdergaan; ze blijven apart tot de juiste sleutel terug is.',
  'atRest.continueWithout': 'Zonder ze verdergaan',
  'atRest.keepFailedTitle': 'Er is niets veranderd',
  'atRest.keepFailedBody':
    'Quorvane kon geen kopie van je eerdere gegevens in een bestand opslaan en heeft daarom niets veranderd of verwijderd. Misschien is de schijf vol: maak wat ruimte vrij en probeer het opnieuw.',
  'atRest.keptTitle': 'Apart gezet',
  'atRest.keptHint':
    'Deze kopieën van je gegevens gaan niet open met de sleutel in de sleutelbos. Quorvane bewaart ze en probeert ze bij elke start: ze komen terug zodra de sleutel die ze opent weer in de sleutelbos zit.',
  'atRest.keptCopy': 'Kopie van {date}, {size}',
} satisfies TranslationTable;
