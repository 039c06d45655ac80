import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Ihre Aufgaben bleiben auf diesem Computer und werden nie synchronisiert.',
  'deviceOnly.isSet': 'Diese Liste bleibt auf diesem Gerät und wird nie synchronisiert.',
  'deviceOnly.filesStay': 'Aufgaben mit Dateien können nicht in Listen, die nur auf diesem Gerät bleiben.',
} satisfies TranslationTable;
