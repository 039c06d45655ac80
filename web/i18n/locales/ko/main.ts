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
  'main.databaseEmpty':
    '저장된 데이터가 비어 있었습니다. 데이터베이스 파일에 아무것도 없어 불러올 것이 없었습니다. 옆에 남아 있던 것은 Quorvane 데이터 폴더의 "damaged-storage" 폴더에 보관했고 새로 시작했습니다.',
  'main.databaseLogMissing':
    '저장된 데이터 옆의 최근 변경 기록이 없어서 마지막 변경 내용이 사라졌을 수 있습니다. 발견된 그대로의 데이터 사본을 Quorvane 데이터 폴더의 "damaged-storage" 폴더에 보관했습니다. 나머지는 불러왔습니다.',
  'main.recordsKeptAside': { other: '저장된 기록 {count}개를 읽을 수 없어(ID가 없거나 손상됨) 제외했습니다. 발견된 그대로의 데이터는 따로 보관했고, 나머지는 모두 불러와 저장됩니다.' },
  'main.recordsNotKept': { other: '저장된 기록 {count}개를 읽을 수 없었고, 발견된 그대로의 데이터를 따로 보관할 수도 없었습니다. 덮어쓰지 않으므로 지금 하는 변경은 저장되지 않습니다.' },
} satisfies TranslationTable;
