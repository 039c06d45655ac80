import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': '로그인됨',
  'main.signInFailed': '로그인 실패({authError})',
  'main.cannotSave': '지금은 변경 사항을 저장할 수 없습니다. Quorvane을 열어 두세요. 계속 시도합니다.',
  'main.workAtRisk': '저장이 계속 실패하고 있어 그 뒤에 한 변경 사항이 사라질 수 있습니다. 보관하려면 데이터 사본을 내려받으세요. Quorvane은 계속 시도합니다.',
  'main.closeUnsaved': '최근 변경 사항이 아직 저장되지 않았습니다. 그래도 Quorvane을 닫고 변경 사항을 잃으시겠습니까?',
  'main.dataKeptAside': '저장된 데이터 일부를 읽을 수 없었습니다. 따로 보관했으며 변경 사항은 저장됩니다.',
  'main.dataNotSaved': '저장된 데이터를 열 수 없었습니다. 덮어쓰지 않으므로 지금 변경한 내용은 저장되지 않습니다.',
  'main.databaseKeptAside': '저장된 데이터를 열 수 없었습니다. Quorvane 데이터 폴더의 “damaged-storage” 폴더에 그대로 보관하고 새로 시작했습니다. 변경 사항은 저장됩니다.',
} satisfies TranslationTable;
