namespace kivo {
class ClassRegistry;
void RegisterEngineObject(ClassRegistry&) {}
}  // namespace kivo
