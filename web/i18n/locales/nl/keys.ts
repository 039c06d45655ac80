import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'Strikte modus staat niet aan',
  'keys.noRecoveryCode': 'Dit account heeft geen herstelcode',
  'keys.thatWasADifferentAccount': 'Die aanmelding was voor een ander account, dus er is niets veranderd.',
  'keys.confirmedNowChange': 'Bevestigd. Je kunt de versleutelingsinstelling nu wijzigen.',
  'keys.confirmItsYou': 'Bevestig dat jij het bent',
  'keys.confirmBanner': 'Meld je opnieuw aan met hetzelfde account om deze wijziging te bevestigen.',
  'keys.confirmItsYouFirst': 'Bevestig eerst dat jij het bent om dit te wijzigen: meld je opnieuw aan en probeer het dan nog eens.',
  'keys.unlockFirst': 'Eerst ontgrendelen',
  'keys.noKeyRecord': 'Geen sleutelrecord',
  'keys.thatRecoveryCodeIsNotRight': 'Die herstelcode klopt niet.',
  'keys.thatPassphraseIsNotRight': 'Die wachtzin klopt niet.',
  'keys.serverKeyDiffers': 'De service biedt een andere sleutel dan die dit apparaat kent. Dit apparaat blijft zijn eigen sleutel gebruiken.',
  'keys.itemsCouldNotBeDecrypted': {
    one: '{count} item kon niet worden ontsleuteld. Synchronisatie vraagt het opnieuw op.',
    other: '{count} items konden niet worden ontsleuteld. Synchronisatie vraagt ze opnieuw op.',
  },
  'keys.badKeyReply': 'De sleuteldienst stuurde een onleesbaar antwoord.',
  'keys.itemsKeptAside': {
    one: '{count} item uit de synchronisatie was beschadigd en is weggelaten; al het andere is er.',
    other: '{count} items uit de synchronisatie waren beschadigd en zijn weggelaten; al het andere is er.',
  },
} satisfies TranslationTable;
