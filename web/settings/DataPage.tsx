import { atRestExportNote } from '../atrest';
import { pageLinks } from '../shell';
import { useAuth } from '../sync';
import { DataPageRows } from './DataPageRows';
import { SettingGroup } from './rows';

/** The settings' data page: the import from other apps, privacy, the imported-history recheck and removing local data. */
export function DataPage() {
  const { ImportTiles, BackupRows } = pageLinks();
  const signedIn = useAuth((s) => s.status === 'signed_in');
  return (
    <>
      <ImportTiles />
      {/* An export leaves the encrypted copy: said while no account keeps the data either. */}
      <SettingGroup note={atRestExportNote(signedIn)}>
        <BackupRows />
      </SettingGroup>
      <DataPageRows />
    </>
  );
}
